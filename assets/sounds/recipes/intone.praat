# Gives a spoken line a new melody and pace, and a smaller speaker.
form Intone
    sentence Source
    sentence Melody
    sentence Pace
    positive Formant_shift
    natural Rate
    sentence Target
endform

random_initializeWithSeedUnsafelyButPredictably: 1
Read from file: source$
spoken_rate = Get sampling frequency
manipulation = To Manipulation: 0.005, 110, 350

Read from file: melody$
plusObject: manipulation
Replace pitch tier

Read from file: pace$
plusObject: manipulation
Replace duration tier

selectObject: manipulation
Get resynthesis (overlap-add)
Override sampling frequency: spoken_rate * formant_shift
Resample: rate, 50
Scale peak: 0.9
Save as WAV file: target$

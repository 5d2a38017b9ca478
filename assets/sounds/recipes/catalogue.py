"""Every sound file of the game, and the recipe that makes it.

The rows of `layers` are (start in seconds, peak, recipe). Whatever has a pitch is in C major,
the key of the music.
"""

from collections.abc import Callable
from dataclasses import dataclass

import rubbing as r
from dsp import layers
from impacts import CARDBOARD, PLASTIC, STEEL, TIN, WOOD, applause, boing, knock, pop, rustle
from instruments import Instrument as I
from instruments import phrase
from machines import beeper, polisher, sewing, slide_whistle, washing_machine, welder
from mastering import CHIME, EFFECT, MUSIC, SOFT_EFFECT, VOICE, Kind
from music import tune
from rubbing import rolling, rub, whoosh
from speech import BRIGHT, DELIGHTED, WARM, crowd, praise
from water import drip, flush, glugging, running_water, shower, spray, squelch

# The number is the stressed syllable.
VOICES = {
    "amazing.mp3": praise("Amazing!", 2, DELIGHTED),
    "awesome.mp3": praise("Awesome!", 1, WARM),
    "excellent.mp3": praise("Excellent!", 1, DELIGHTED),
    "fantastic.mp3": praise("Fantastic!", 2, DELIGHTED),
    "great.mp3": praise("Great!", 1, DELIGHTED),
    "perfect.mp3": praise("Perfect!", 1, WARM),
    "welldone.mp3": praise("Well done!", 2, WARM),
    "wonderful.mp3": praise("Wonderful!", 1, DELIGHTED),
    "you_are_very_telented.mp3": praise("You are very talented!", 5, WARM),
    "you_have_got_skills.mp3": praise("You have got skills!", 4, DELIGHTED),
    "appreciation_sound_1.mp3": praise("Good job!", 2, DELIGHTED),
    "appreciation_sound_2.mp3": praise("Super!", 1, WARM),
    "appreciation_sound_3.mp3": praise("Very nice!", 3, WARM),
    "appreciation_sound_4.mp3": praise("So clean!", 2, DELIGHTED),
    "appreciation_sound_5.mp3": praise("Lovely!", 1, WARM),
    "appreciation_sound_6.mp3": praise("Way to go!", 3, BRIGHT),
    "appreciation_sound_7.mp3": praise("Brilliant!", 1, DELIGHTED),
    "appreciation_sound_8.mp3": praise("Nice work!", 2, WARM),
    "appreciation_sound_9.mp3": praise("Beautiful!", 1, DELIGHTED),
    "appreciation_sound_10.mp3": praise("Terrific!", 2, WARM),
    "appreciation_sound_11.mp3": praise("Keep going!", 2, BRIGHT),
    "cheer.mp3": crowd(
        (0.00, "Yay!", 1, 250), (0.04, "Hooray!", 2, 215), (0.09, "Yay!", 1, 300), (0.15, "Yeah!", 1, 232),
        (0.22, "Hooray!", 2, 275), (0.35, "Woo hoo!", 2, 320), (0.50, "Yay!", 1, 200), (0.70, "Wow!", 1, 262),
        (0.85, "Yay!", 1, 288), (0.95, "Hooray!", 2, 240),
    ),
}

# Most of these sound together with a voice, so they are the quieter of the two.
CHIMES = {
    "magical_sound_1.mp3": phrase(I.CELESTA, "C5 E5 G5 C6 E6 G6", 0.06, 0.8),
    "magical_sound_2.mp3": phrase(I.HARP, "G4 A4 C5 D5 E5 G5 A5 C6 D6 E6", 0.04, 0.8),
    "magical_sound_3.mp3": phrase(I.MUSIC_BOX, "E6 C6 G5 C6 E6 G6", 0.08, 0.8),
    "magical_sound_4.mp3": phrase(I.CELESTA, "G5+C6 . C6+E6 E6+G6", 0.07, 0.9),
    "magical_sound_5.mp3": phrase(I.VIBRAPHONE, "E5 G5 A5 C6+E6", 0.08, 0.9),
    "magical_sound_6.mp3": phrase(I.CELESTA, "A6 G6 E6 D6 C6 . G6+C7", 0.055, 0.8),
    "magical_sound_7.mp3": phrase(I.KALIMBA, "C5 G5 E5 C6 G5 E6", 0.075, 0.7),
    "magical_sound_8.mp3": phrase(I.MUSIC_BOX, "G5 A5 G5 A5 C6 . E6+G6", 0.06, 0.8),
    "magical_sound_9.mp3": phrase(I.HARP, "C6 G5 E5 C5 E5 G5 C6 E6 G6+C6", 0.05, 0.8),
    "magical_sound_10.mp3": phrase(I.VIBRAPHONE, "C5 D5 E5 G5 A5 C6 D6 E6", 0.05, 0.9),
    "magical_stars.mp3": phrase(I.CELESTA, "G6 E6 A6 . E6 C7 G6 . D6 G6", 0.09, 0.8),
    "starTouch.mp3": phrase(I.MUSIC_BOX, "E6 G6+C6", 0.06, 0.6),
    "tool_complete.mp3": layers(
        (0, 1, phrase(I.VIBRAPHONE, "G5 C6+E6", 0.11, 0.8)), (0.11, 0.5, phrase(I.CELESTA, "C6 E6 G6 C7", 0.045))
    ),
    "particle 1.mp3": layers(
        (0, 0.4, whoosh(0.4, 1200, 3500)), (0, 1, phrase(I.CELESTA, "G5 C6 D6 E6 G6 A6", 0.035, 0.5))
    ),
    "NB_Full_Screen.mp3": layers(
        (0, 0.7, phrase(I.HARP, "C4 E4 G4 C5 E5 G5 C6 E6", 0.045, 1.2)),
        (0.36, 1, phrase(I.VIBRAPHONE, "E5+G5 . E5+G5 F5+A5 . G5+B5 . E5+G5+C6", 0.12, 1.3)),
        (1.2, 0.5, phrase(I.CELESTA, "C6 E6 G6 C7 G6 C7", 0.07, 0.9)),
    ),
}

# A tool's sound lasts as long as the game waits before it starts it again.
TOOLS = {
    "towel.mp3": rub(r.TERRY, 0.65, 2),
    "towel_fernmoor.mp3": rub(r.POLISHING_CLOTH, 0.65, 2),
    "L3_towel_rub.mp3": rub(r.TERRY, 0.79, 3),
    "HS_towel_rub.mp3": rub(r.COBWEB, 0.79, 2),
    "DT_cotton_rub.mp3": rub(r.COTTON, 0.63, 2),
    "wipe.mp3": rub(r.POLISHING_CLOTH, 0.6, 2),
    "wiper.mp3": rub(r.RUBBER, 1.28, 3),
    "brush_spider.mp3": rub(r.COBWEB, 0.76, 3),
    "Web_Clean.mp3": rub(r.COBWEB, 0.42, 2),
    "brush 2.mp3": rub(r.STIFF_BRUSH, 0.65, 3),
    "tooth_brush4.mp3": rub(r.WET_BRUSH, 0.34, 2),
    "SC_color_paint.mp3": rub(r.PAINT_BRUSH, 0.65, 2),
    "broom.mp3": rub(r.STRAW, 4.01, 10),
    "Torbe_broom.mp3": rub(r.STRAW, 0.84, 2),
    "TV_Cream_Sound.mp3": rub(r.STRAW, 0.22, 1),
    "mop.mp3": rub(r.WET_MOP, 0.79, 2),
    "sponge.mp3": rub(r.SPONGE, 0.63, 2),
    "sponge_work.mp3": rub(r.SPONGE, 1.8, 6),
    "rubbing_soap.mp3": rub(r.SOAP, 4.0, 14),
    "SC_snd_Soap_Rub.mp3": rub(r.SOAP, 1.28, 4),
    "spray.mp3": spray(0.65, 1, 3400),
    "shower_water.mp3": shower(0.49),
    "CarPolish.mp3": polisher(1.88),
    "welding.mp3": welder(1.02),
}

# Some of these are also played once.
LOOPS = {
    "A_cleaningSpray.mp3": spray(1.2, 3, 3200),
    "cleaningSpray.mp3": spray(1.35, 3, 3500),
    "Torbe_spray.mp3": spray(1.0, 2, 3900),
    "FaceSpray.mp3": spray(1.4, 2, 2800),
    "BV_pipe_water.mp3": running_water(2.11, 350, 2400, hiss=0.6),
    "HV_pipe_water.mp3": running_water(3.0, 550, 3200, hiss=0.9),
    "Water_Milk_Droping_Down.mp3": running_water(1.6, 450, 1900, hiss=0.2),
    "washing-machine-soft.mp3": washing_machine(4.0, turns=4),
    "taka_levena.mp3": sewing(1.6, stitches=8),
    "duster_rub.mp3": rub(r.FEATHERS, 2.23, 10),
    "drop.mp3": drip(330, 0.27),  # a toy's plop when played once, a pouring bottle's glug when looped
    "balljump_2.mp3": layers((0, 1, pop(330, 190, 0.25)), (0, 0.45, knock(PLASTIC, 420, 0.12))),
}

EVENTS = {
    "toilet_flush.mp3": layers(
        (0, 0.5, knock(TIN, 420, 0.15)), (0.08, 1, flush(2.6)), (1.9, 0.6, glugging(1.0, 7, 300, 190))
    ),
    "Plunger.mp3": layers(
        (0, 0.8, squelch(0.35, 600, 280)), (0.33, 0.6, squelch(0.2, 300, 800)), (0.5, 1, pop(170, 420, 0.25))
    ),
    "BB_Cream.mp3": layers((0, 1, squelch(0.6, 1300, 700, 500)), (0.5, 0.6, drip(380, 0.2))),
    "drink.mp3": layers((0, 1, glugging(4.0, 6, 380, 210)), (3.1, 0.6, squelch(0.9, 500, 900, 1500))),
    "petrol_filling.mp3": layers((0, 0.6, knock(TIN, 520, 0.1)), (0.05, 1, glugging(1.45, 10, 220, 480))),
    "hammer.mp3": layers((0, 1, knock(TIN, 480, 0.4)), (0, 0.6, knock(STEEL, 1320, 0.35)), (0, 0.6, knock(WOOD, 200))),
    "HS_Hammer.mp3": layers((0, 1, knock(WOOD, 240, 0.3)), (0, 0.6, knock(STEEL, 1760, 0.25))),
    "Dustbin.mp3": layers(
        (0, 0.6, whoosh(0.35, 600, 1500, 700)), (0.25, 1, knock(TIN, 230, 0.45)), (0.27, 0.5, rustle(0.3))
    ),
    "HS_Dustbin_Catch.mp3": layers(
        (0, 1, knock(TIN, 196, 0.4)), (0.13, 0.45, knock(TIN, 210, 0.3)), (0, 0.5, rustle(0.3))
    ),
    "stamp.mp3": layers((0, 1, knock(CARDBOARD, 175, 0.3)), (0.02, 0.45, rustle(0.2))),
    "drawer.mp3": layers((0, 0.7, rolling(0.85)), (0.8, 1, knock(WOOD, 220))),
    "put.mp3": layers((0, 1, knock(WOOD, 330, 0.25)), (0.09, 0.6, knock(WOOD, 392))),
    "HS_Put_Sound.mp3": layers((0, 1, pop(520, 300, 0.25)), (0, 0.4, rustle(0.18))),
    "Puzzle_Put.mp3": layers((0, 0.7, knock(PLASTIC, 523, 0.1)), (0.06, 1, phrase(I.MARIMBA, "G5+C6", ring=0.35))),
    "bubble_pop.mp3": pop(420, 1050, 0.2),
    "jumping.mp3": boing(262, 0.45),
    "beep.mp3": beeper(1047, 0.17),
    "Claping.mp3": applause(2.8, people=12),
    "popup_close.mp3": slide_whistle(0.9, 1320, 950, 620, 390),  # a fly drops out of the picture
    "End_Effect_Sound.mp3": layers((0, 0.5, whoosh(0.3, 1500, 700)), (0.03, 1, phrase(I.KALIMBA, "G5 E5", 0.11, 0.4))),
    "dresup_change.mp3": layers(
        (0, 0.5, whoosh(1.0, 500, 2600, 1400)),
        (0.05, 1, phrase(I.HARP, "C4 D4 E4 G4 A4 C5 D5 E5 G5 A5 C6", 0.045, 0.8)),
    ),
    # The box of the opening screen wriggles for 2.9 seconds, then bursts; the burst is cut off after 1.4.
    "BoxOpenFast.mp3": layers(
        (0, 0.8, phrase(I.PIZZICATO, "C4 . G3 . C4 . E4 . D4 . F4 . E4 G4 F4 A4 G4 B4", 0.14, 0.4)),
        *((0.56 * n, 0.7, knock(CARDBOARD, 170 + 15 * n)) for n in range(5)),
        (2.2, 0.4, rustle(0.4)),
        (2.3, 0.4, slide_whistle(0.6, 392, 560, 1047)),
    ),
    "Open.mp3": layers(
        (0, 1, pop(220, 620, 0.2)),
        (0.03, 0.9, phrase(I.VIBRAPHONE, "C5+E5+G5+C6", ring=1.3)),
        (0.05, 0.7, phrase(I.CELESTA, "C6 E6 G6 C7 G6 E6 G6 C7", 0.06, 0.85)),
    ),
}

# What arrives rises in pitch, and what leaves falls.
MOVES = {
    "VorurIdev_Come.mp3": whoosh(0.6, 350, 1300, 1700),
    "tool_come.mp3": layers((0, 1, whoosh(0.5, 400, 1700)), (0.3, 0.6, phrase(I.MARIMBA, "G5", ring=0.3))),
    "tool_comes in-1.mp3": layers((0, 1, whoosh(0.45, 450, 1900)), (0.2, 0.6, phrase(I.MARIMBA, "E5 G5", ring=0.3))),
    "tool_back.mp3": whoosh(0.55, 1600, 900, 380),
    "woosh.mp3": whoosh(0.45, 600, 1900, 500),
    "ToolsBack.mp3": layers((0, 1, whoosh(0.35, 1400, 500)), (0.27, 0.7, knock(WOOD, 330, 0.15))),
    "tool_back_to_place.mp3": layers((0, 1, whoosh(0.35, 1600, 550)), (0.26, 0.7, pop(520, 330))),
    "general_tools_back_to_place.mp3": layers((0, 1, whoosh(0.4, 1500, 450)), (0.32, 0.7, knock(PLASTIC, 392, 0.15))),
    "Entry_SFX.mp3": layers((0, 0.5, whoosh(0.18, 700, 1800)), (0.03, 1, pop(380, 660, 0.2))),
    "Panel_Entry.mp3": layers((0, 0.6, rub(r.CLOTH, 0.25, 1)), (0.04, 1, pop(300, 523, 0.25))),
    "panel_come.mp3": layers((0, 1, whoosh(0.5, 300, 1100)), (0.42, 0.7, knock(WOOD, 392))),
    "open_the_popup.mp3": layers((0, 0.8, pop(330, 784)), (0.04, 1, phrase(I.MARIMBA, "E5 C6", 0.08, 0.35))),
    "pop_up_open.mp3": layers(
        (0, 0.6, whoosh(0.35, 500, 2000)), (0.03, 1, phrase(I.MARIMBA, "C5 E5 G5 C6", 0.06, 0.35))
    ),
    "pop_up_close.mp3": layers(
        (0, 0.6, whoosh(0.35, 2000, 500)), (0.03, 1, phrase(I.MARIMBA, "C6 G5 E5 C5", 0.06, 0.35))
    ),
}

BUTTON = layers((0, 1, pop(480, 784, 0.2)), (0, 0.4, knock(WOOD, 784, 0.1)))
TAPS = {
    "button_touch.mp3": BUTTON,
    "button_touch.ogg": BUTTON,
    "button_touch_Wood.mp3": knock(WOOD, 440, 0.25),
    "touch_.mp3": pop(400, 659, 0.2),
    "arrow_tap.mp3": layers((0, 0.8, knock(WOOD, 659, 0.15)), (0.06, 1, knock(WOOD, 880, 0.18))),
    "button_sound.mp3": layers((0, 1, pop(700, 440, 0.2)), (0, 0.4, knock(PLASTIC, 587, 0.1))),
    "button_tap.mp3": knock(PLASTIC, 587, 0.22),
    "genral_click.mp3": layers((0, 1, knock(PLASTIC, 784, 0.15)), (0.07, 0.7, knock(PLASTIC, 587, 0.15))),
    "tapbutton.mp3": layers((0, 0.6, knock(WOOD, 523, 0.1)), (0, 1, phrase(I.MARIMBA, "G5", ring=0.3))),
    "Tap Button.mp3": layers((0, 0.7, pop(350, 523)), (0, 1, phrase(I.MARIMBA, "C5 G5", 0.07, 0.35))),
    "chat.mp3": layers((0, 1, pop(440, 659)), (0.1, 1, pop(600, 880, 0.2))),
    "bring2.mp3": layers(
        (0, 1, phrase(I.XYLOPHONE, "C5 E5 G5 C6", 0.045, 0.4)), (0.13, 0.7, phrase(I.CELESTA, "C6+G6"))
    ),
}


@dataclass(frozen=True)
class Sound:
    name: str
    make: Callable
    kind: Kind
    loops: bool


SOUNDS = [
    Sound(name, make, kind, loops)
    for table, kind, loops in (
        ({"background_music_01.mp3": tune()}, MUSIC, True),
        (VOICES, VOICE, False),
        (CHIMES, CHIME, False),
        (TOOLS, SOFT_EFFECT, False),
        (LOOPS, SOFT_EFFECT, True),
        (EVENTS, EFFECT, False),
        (MOVES, SOFT_EFFECT, False),
        (TAPS, SOFT_EFFECT, False),
    )
    for name, make in table.items()
]

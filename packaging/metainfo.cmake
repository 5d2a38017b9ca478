# Writes the software centres' metadata from its template: cmake -DTEMPLATE=... -DREADME=... -DOUTPUT=...
# -DVERSION=... [-DSCREENSHOT_URL=...] -P metainfo.cmake
#
# The screenshots are the README's pictures, captioned with their descriptions. Software centres fetch them
# from the web, so they are listed only when SCREENSHOT_URL says where the README's docs/ folder is served.

set(screenshots "")
if(SCREENSHOT_URL)
    file(STRINGS ${README} pictures REGEX "<img src=\"docs/[^\"]+\"")
    set(kind "default")
    foreach(picture IN LISTS pictures)
        string(REGEX REPLACE ".*src=\"docs/([^\"]+)\".*" "\\1" file "${picture}")
        string(REGEX REPLACE ".*alt=\"([^\"]+)\".*" "\\1" caption "${picture}")
        string(REPLACE "&" "&amp;" caption "${caption}")
        string(REPLACE "<" "&lt;" caption "${caption}")
        string(APPEND screenshots "    <screenshot type=\"${kind}\">\n"
                                  "      <caption>${caption}</caption>\n"
                                  "      <image>${SCREENSHOT_URL}/${file}</image>\n"
                                  "    </screenshot>\n")
        set(kind "extra")
    endforeach()
    if(NOT screenshots)
        message(FATAL_ERROR "${README} shows no pictures from docs/")
    endif()
    set(screenshots "  <screenshots>\n${screenshots}  </screenshots>\n")
endif()
set(SCREENSHOTS "${screenshots}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)

# Renders the score to bgSound.ogg (desktop), bgSound.mp3 (phones) and bgSound.json, beside the baked content.
# The Ogg file is exactly one turn of the loop. The MP3 is padded at each end: loop it from "mp3LoopStart" for "seconds".

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_program(LAME lame REQUIRED)
find_file(MOSSGATE_SOUND_FONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

add_executable(loop-music ${CMAKE_SOURCE_DIR}/tools/music/main.cpp)

block()
    set(score ${CMAKE_SOURCE_DIR}/content/shell/music.abc)
    set(work ${CMAKE_BINARY_DIR}/music-work)
    set(out ${CMAKE_BINARY_DIR}/content)
    file(MAKE_DIRECTORY ${work})

    add_custom_command(
        OUTPUT ${out}/bgSound.ogg ${out}/bgSound.mp3 ${out}/bgSound.json
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
        COMMAND ${ABC2MIDI} ${score} -silent -o music.mid
        COMMAND ${FLUIDSYNTH} -niq --sample-rate 44100 --chorus 0 -o synth.dynamic-sample-loading=1
                -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.level=0.7
                -T raw -O float -F render.raw ${MOSSGATE_SOUND_FONT} music.mid
        COMMAND loop-music ${score} render.raw .
        COMMAND ${OGGENC} --quiet --quality 1 --serial 1 -o ${out}/bgSound.ogg loop.wav
        COMMAND ${LAME} --quiet --resample 32 --abr 72 padded.wav ${out}/bgSound.mp3
        COMMAND ${CMAKE_COMMAND} -E copy bgSound.json ${out}/bgSound.json
        COMMAND ${CMAKE_COMMAND} -E rm render.raw loop.wav padded.wav
        DEPENDS ${score} loop-music
        WORKING_DIRECTORY ${work}
        COMMENT "Rendering the music"
        VERBATIM)
    add_custom_target(music ALL DEPENDS ${out}/bgSound.ogg ${out}/bgSound.mp3 ${out}/bgSound.json)
endblock()

# The scrambler's key, a build setting, and the built-in texts scrambled with it at build time.

set(SHOP_SCRAMBLER_KEY "uSHIFbAVe2vPgO4W8YURaody6XDfTtZ0KCxkB5lrMQ37zJhiE1wsmjN9pGLnqc"
    CACHE STRING "The scrambler's table: 62 different letters and digits. Settings files and \
texts scrambled with one table unscramble only with the same table.")

string(LENGTH "${SHOP_SCRAMBLER_KEY}" key_length)
if(NOT key_length EQUAL 62 OR NOT SHOP_SCRAMBLER_KEY MATCHES "^[0-9A-Za-z]+$")
    message(FATAL_ERROR "SHOP_SCRAMBLER_KEY must be 62 letters and digits")
endif()
foreach(position RANGE 61)
    string(SUBSTRING "${SHOP_SCRAMBLER_KEY}" ${position} 1 character)
    string(FIND "${SHOP_SCRAMBLER_KEY}" "${character}" first)
    if(NOT first EQUAL position)
        message(FATAL_ERROR "SHOP_SCRAMBLER_KEY holds \"${character}\" twice")
    endif()
endforeach()
set(offset 0)
set(piece 1)
foreach(piece_length 7 16 17 9 7 6)
    string(SUBSTRING "${SHOP_SCRAMBLER_KEY}" ${offset} ${piece_length}
           SHOP_SCRAMBLER_KEY_PIECE_${piece})
    math(EXPR offset "${offset} + ${piece_length}")
    math(EXPR piece "${piece} + 1")
endforeach()

set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
configure_file(configured_scrambler_key.h.in ${generated}/window/configured_scrambler_key.h @ONLY)
target_include_directories(shop_system PRIVATE ${generated})

add_executable(scramble_text_file scramble_text_file.cpp scrambler.cpp scrambler_key.cpp)
target_include_directories(scramble_text_file PRIVATE ${PROJECT_SOURCE_DIR}/src ${generated})
target_link_libraries(scramble_text_file PRIVATE platform_clock platform_text)

# The generated sources form their own library: a custom command's output can be built only by a
# target of the folder that declares the command.
set(scrambled_texts)
foreach(text IN ITEMS title.txt=ScrambledTitleText instructions.txt=ScrambledInstructionsText
                      backup_preamble.sql=ScrambledBackupPreamble)
    string(REPLACE "=" ";" text "${text}")
    list(GET text 0 file)
    list(GET text 1 function)
    set(input ${PROJECT_SOURCE_DIR}/data/texts/${file})
    set(output ${generated}/window/${function}.cpp)
    add_custom_command(OUTPUT ${output}
                       COMMAND scramble_text_file ${input} ${output} ${function}
                       DEPENDS scramble_text_file ${input}
                       COMMENT "Scrambling data/texts/${file}")
    list(APPEND scrambled_texts ${output})
endforeach()
add_library(scrambled_builtin_texts STATIC ${scrambled_texts})
target_include_directories(scrambled_builtin_texts PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(shop_system PUBLIC scrambled_builtin_texts)

# Copies what ships beside the program. A file that the user changes is only ever put where there is none.
# What the install puts in place, the program included, is added to the program's record of its own files, which an
# update reads to tell them from the user's (maintenance/update.cpp).

set(user_files "^save/|^database/(cps\\.typ|procinfo\\.ini|basedata[0-9]+\\.rec)$")
get_filename_component(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

set(copied "${program_file}")
file(GLOB_RECURSE shipped RELATIVE "${shipped_dir}" "${shipped_dir}/*")
foreach(name IN LISTS shipped)
    if(NOT (name MATCHES "${user_files}" AND EXISTS "${destination}/${name}"))
        get_filename_component(folder "${destination}/${name}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(COPY_FILE "${shipped_dir}/${name}" "${destination}/${name}" ONLY_IF_DIFFERENT)
        list(APPEND copied "${name}")
    endif()
endforeach()

set(record "${destination}/database/installed.lst")
set(written "${record}.instal.lumora-tmp")

# Keeps what stands at `path` aside as it stands, under the first free name of "<name>.bad", "<name>.2.bad" ..., as the
# program sets damaged files aside, and says so: what it was, and what follows.
function(keep_aside path was follows)
    set(kept "${path}.bad")
    set(copy 2)
    while(EXISTS "${kept}" OR IS_SYMLINK "${kept}")
        set(kept "${path}.${copy}.bad")
        math(EXPR copy "${copy} + 1")
    endwhile()
    file(RENAME "${path}" "${kept}")
    message(WARNING "${path} was ${was}: it is kept as ${kept}${follows}.")
endfunction()

# The temporary name keeps the rule of every temporary name of the program (`clear_temporary_name` in
# platform/save_file.h, which this script cannot call): whatever stands there but a folder (a file, a pipe, a link
# wherever it leads or to nothing) is removed as it stands, never followed, and the file is made new. file(REMOVE)
# removes such an entry itself, a link to a folder too. This script must write at that very name, so a folder there,
# which neither the program nor the installation makes, is kept aside.
if(IS_DIRECTORY "${written}" AND NOT IS_SYMLINK "${written}")
    keep_aside("${written}" "a folder" "")
endif()
file(REMOVE "${written}")

# The record is only ever a file. Whatever else stands at its name (a link, wherever it leads; a folder; a pipe, which a
# read would wait on) is damage: it is kept aside as it stands, and a new record takes its place.
set(not_a_file FALSE)
if(IS_SYMLINK "${record}" OR IS_DIRECTORY "${record}")
    set(not_a_file TRUE)
elseif(EXISTS "${record}")
    # CMake cannot tell a pipe from a file; "test -f" gives 0 for a file.
    execute_process(COMMAND test -f "${record}" RESULT_VARIABLE not_a_file)
endif()
if(not_a_file)
    keep_aside("${record}" "no file" ", and a new record is written")
endif()

# The record keeps its lines, those of earlier installs and of updates, byte for byte, and gains the names it lacks:
# one a line, "\" between folders, in CR LF. It is written beside and then renamed, so that it is always whole; the
# name beside is that of a cut save, which the next start removes.
# A line of the record ends where the program ends one (`line_end` in platform/text.h): at LF, CR LF or a CR alone, as
# an editor may have saved it. Its lines are looked up between line ends, not as a list, which a ";" in a line would
# split.
set(listed "\n")
set(added "")
if(EXISTS "${record}")
    file(READ "${record}" content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\r" "\n" content "${content}")
    string(APPEND listed "${content}\n")
    file(SIZE "${record}" size)
    if(size GREATER 0)
        math(EXPR last "${size} - 1")
        file(READ "${record}" last_byte OFFSET ${last} LIMIT 1 HEX)
        if(NOT last_byte MATCHES "^(0a|0d)$")
            set(added "\r\n")
        endif()
    endif()
endif()
foreach(name IN LISTS copied)
    string(REPLACE "/" "\\" name "${name}")
    string(FIND "${listed}" "\n${name}\n" at)
    if(at EQUAL -1)
        string(APPEND added "${name}\r\n")
    endif()
endforeach()
if(NOT added STREQUAL "")
    if(EXISTS "${record}")
        file(COPY_FILE "${record}" "${written}")
    else()
        file(MAKE_DIRECTORY "${destination}/database")
        file(WRITE "${written}" "")
    endif()
    file(APPEND "${written}" "${added}")
    file(RENAME "${written}" "${record}")
endif()

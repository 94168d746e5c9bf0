# Copies what ships beside the program. A file that the user changes is only ever put where there is none.

set(user_files "^save/|^database/(cps\\.typ|procinfo\\.ini|basedata[0-9]+\\.rec)$")
get_filename_component(destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" ABSOLUTE)

file(GLOB_RECURSE shipped RELATIVE "${shipped_dir}" "${shipped_dir}/*")
foreach(name IN LISTS shipped)
    if(NOT (name MATCHES "${user_files}" AND EXISTS "${destination}/${name}"))
        get_filename_component(folder "${destination}/${name}" DIRECTORY)
        file(MAKE_DIRECTORY "${folder}")
        file(COPY_FILE "${shipped_dir}/${name}" "${destination}/${name}" ONLY_IF_DIFFERENT)
    endif()
endforeach()

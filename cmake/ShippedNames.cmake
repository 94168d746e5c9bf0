# Writes what ships into the program folder, by names relative to it, as a C++ source: the program keeps them for a
# folder that has no record of its own files. Run at every build, it rewrites the source only when a name changed.
# cmake -Dshipped_dir=<folder> -Dprogram=<program file name> -Doutput=<source> -P ShippedNames.cmake

file(GLOB_RECURSE names RELATIVE "${shipped_dir}" "${shipped_dir}/*")
list(APPEND names "${program}")
list(SORT names)

set(source "// Made by cmake/ShippedNames.cmake from what the build lays out.\n\n")
string(APPEND source "#include \"maintenance/shipped_files.h\"\n\nnamespace lumora::maintenance {\n\n")
string(APPEND source "std::span<const char* const> shipped_files() {\n    static const char* const names[] = {\n")
foreach(name IN LISTS names)
    if(NOT name MATCHES "^[A-Za-z0-9_./-]+$")
        message(FATAL_ERROR "A shipped file needs a plain name: ${name}")
    endif()
    string(APPEND source "        \"${name}\",\n")
endforeach()
string(APPEND source "    };\n    return names;\n}\n\n}  // namespace lumora::maintenance\n")

file(WRITE "${output}.new" "${source}")
file(COPY_FILE "${output}.new" "${output}" ONLY_IF_DIFFERENT)
file(REMOVE "${output}.new")

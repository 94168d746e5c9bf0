// A data plug-in for the tests: it knows draw 2024003 of 福彩3D.

#include <cstdint>
#include <cstring>

extern "C" bool CreateDLLForm(std::uintptr_t, void*, char* answer, const char* type_name, std::int32_t last_draw,
                              std::int32_t) {
    const char* const known_type =
        "\xB8\xA3\xB2\xCA"
        "3D";
    if (std::strcmp(type_name, known_type) != 0 || last_draw >= 2024003) return false;
    std::strcpy(answer, "2024003 789 more");
    return true;
}

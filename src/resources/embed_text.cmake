# cmake -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=name -P embed_text.cmake
# Writes a C++ source whose res::FUNCTION() returns INPUT's bytes.
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n    " bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
"// Generated from ${INPUT} by embed_text.cmake; edit the script, not this.
#include \"platform/res/builtin_script.h\"

namespace res {

namespace {

// Unsigned, so that bytes above 0x7F need no narrowing.
constexpr unsigned char kText[] = {
    ${bytes}0};

}  // namespace

std::string_view ${FUNCTION}() {
    return {reinterpret_cast<const char*>(kText), sizeof kText - 1};
}

}  // namespace res
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")

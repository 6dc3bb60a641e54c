#pragma once
// Number formatting shared by the screen, the report file and the printer:
// number style, two-digit fields and the numeric pictures.
#include <string>
#include <string_view>

namespace catlabel {

// A number on its own: a blank or a minus sign, the digits, one blank.
std::string numberStyle(long long number);

// Exactly two characters: 7 gives "07", 1992 gives "92".
std::string twoDigits(long long number);
// The same two digits added to a text being built, as a listing line is.
void appendTwoDigits(std::string& text, long long number);

// A numeric picture: a run of "#" and "," (the field), then literal text.
// The number is right-aligned in the field, with a comma between groups of
// three digits when the field holds a comma; a number too wide for the field
// is printed whole, preceded by "%".
std::string formatUsing(long long number, std::string_view picture);

// The same, except that a figure too wide for the field is rounded to one
// decimal in kB, MB, GB or TB (powers of 1,000) and right-aligned in the
// field's own width, so that a framed line keeps its shape. Only a figure
// that no unit makes narrow enough keeps the "%" form. The unit stands for
// the word "Bytes" after the field, which then goes.
std::string formatFitted(long long number, std::string_view picture);

// The figure right-aligned in the picture's field, then the literal text,
// added to a text being built, as both formats give a figure that fits its
// field; false, and nothing added, for one that does not.
bool appendInField(std::string& text, long long number, std::string_view picture);

// formatUsing or formatFitted: how a listing writes its figures.
using PictureFormat = std::string (*)(long long number, std::string_view picture);

namespace pictures {
inline constexpr std::string_view entrySize = "#########,";
inline constexpr std::string_view directoryBytes = "###########,";
inline constexpr std::string_view directoryBytesShouted = "###########, BYTES";
inline constexpr std::string_view directoryBytesWord = "##########, Bytes";
inline constexpr std::string_view narrowSize = "####,###";
inline constexpr std::string_view screenTotal = "##,###,### Total Space";
inline constexpr std::string_view screenFree = "#,###,###,### Bytes Free";
inline constexpr std::string_view fileTotal = "##,###,### Total Disk Space ";
inline constexpr std::string_view fileFree = "##,###,### Bytes Free";
inline constexpr std::string_view smallListTotal = "#,###,### Total Space";
inline constexpr std::string_view smallListFree = "#,###,### Bytes Free";
inline constexpr std::string_view largeListTotal = "###,###,### Total Space";
inline constexpr std::string_view largeListFree = "###,###,### Bytes Free";
}  // namespace pictures

}  // namespace catlabel

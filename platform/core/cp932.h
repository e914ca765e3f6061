#pragma once
// Shift-JIS (code page 932) text of documents and tables <-> the UTF-8 text the program works in.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Decodes CP932 bytes. Every valid CP932 text converts losslessly; a byte that is not valid CP932 is
// kept as the private-use character U+F700 + byte, so that re-encoding gives the original bytes.
std::string Cp932ToUtf8(std::string_view cp932);

// Encodes UTF-8 text. Characters that CP932 cannot hold become '?'; U+F700..U+F7FF become the
// byte they stand for.
std::string Utf8ToCp932(std::string_view utf8);

// The characters of the text that CP932 cannot hold, each once, in the order they first appear: those
// that would be stored as '?' ("é", "𠮷", "🍣"). A character that the code page holds under the code
// of its twin of the same shape ("〜" U+301C, "—" U+2014) is held. Empty for text a document stores.
std::vector<std::string> CharactersCp932CannotHold(std::string_view utf8);

// Number of bytes the text takes in CP932: the measure of every length limit of a text field.
std::size_t Cp932Length(std::string_view utf8);

// True when the byte starts a two-byte CP932 character.
bool IsCp932LeadByte(unsigned char byte);

}  // namespace platform

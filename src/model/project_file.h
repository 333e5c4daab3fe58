#pragma once
// The project file (.SDS): a fourteen-line header and bracketed sections, CR LF line ends,
// fields separated by one blank, an empty field written "-".
//
// A blank inside a field cannot be carried by the format; it is written as a no-break space
// (byte 0xA0) and read back as a blank, so no field ever moves to another column.

#include "model/document.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kav {

/// A project file that cannot be read or written at all.
class ProjectFileError : public std::runtime_error {
public:
    explicit ProjectFileError(const std::string& what) : std::runtime_error(what) {}
};

/// The bytes of the project file of a document, in the system's code page.
std::string projectFileText(const Document& document);

/// Replaces the model by the contents of a project file's bytes. Never fails: what the file
/// does not give keeps its state, except the design choices, which are a new program's when
/// the file has none; lines beyond a table and fields beyond its columns are ignored.
void readProjectFileText(Document& document, std::string_view bytes);

/// What "Save" does after its dialog: writes the file beside the old one and then replaces it,
/// so a failed write leaves the previous file intact. Clears the modified flag.
/// Throws ProjectFileError naming the file when it cannot be written.
void SaveProject(Document& document, const std::filesystem::path& path);

/// What "Open" does after its dialog; the status line says when the member/section table
/// holds saved sections rather than a design of the model. Throws ProjectFileError naming the
/// file, and changes nothing, when the file cannot be read. Clears the modified flag.
void OpenProject(Document& document, const std::filesystem::path& path);

namespace project_file {
/// The field texts of a data line ("-" for an empty text, blanks made no-break spaces) and
/// their reverse; shared by the writer and the reader.
std::string encodeField(std::string_view text);
std::string decodeField(std::string_view field);
/// A text that is read back as a whole line (a description text): its line breaks made
/// blanks.
std::string wholeLine(std::string_view text);
} // namespace project_file

} // namespace kav

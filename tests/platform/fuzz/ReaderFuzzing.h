// One input of the file readers' fuzzing: the bytes are written to a scratch
// file and read by one reader, and a clean read is walked value by value (so
// a table whose columns disagree with its row count shows). Shared by the
// bounded CTest driver and the libFuzzer target.
#pragma once

#include <string>

namespace corvane::fuzz {

enum class Reader { ClientDataSet, SurferGrid, Bln, Level, MapDocument, Worksheet };

inline constexpr Reader kReaders[] = {Reader::ClientDataSet, Reader::SurferGrid,  Reader::Bln,
                                      Reader::Level,         Reader::MapDocument, Reader::Worksheet};

// The corpus folder of a reader ("cds", "grid", "bln", "lvl", "srf" for the
// map program's documents, "planilha" for its worksheets).
const char* corpusFolder(Reader reader);

// Reads the bytes as a file of the reader. Returns normally after a clean
// read or after the reader's documented error (ClientDataSetError for
// client datasets, std::runtime_error for the others); any other exception
// escapes. The scratch file keeps the input, so a crash leaves it behind.
void readInput(Reader reader, const std::string& bytes, const std::string& scratchFile);

} // namespace corvane::fuzz

// The documents of the map program: what every document has, and worksheets.
#pragma once

#include <string>
#include <vector>

namespace corvane {

// Document kinds.
enum class DocumentType : int { Plot = 1, Worksheet = 2 };

// Save options of Close.
inline constexpr int kSaveChangesNo = 2;

class MapApplication;

class Document {
public:
    virtual ~Document() = default;
    virtual DocumentType Type() const = 0;
    std::string Name;
    std::string FullName; // file it was opened from or saved to
    bool Saved = true;
    MapApplication* Application = nullptr;
    // Closes the document in its application.
    void Close(int saveChanges = kSaveChangesNo, const std::string& fileName = {});
};

class WksDocument : public Document {
public:
    DocumentType Type() const override { return DocumentType::Worksheet; }
    std::vector<std::vector<std::string>> Cells;
};

} // namespace corvane

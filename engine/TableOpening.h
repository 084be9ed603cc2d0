#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
struct OpeningFile;
struct TableImage;
} // namespace detail

// A table being opened in steps (TableEngine::TableOpenBegin), so that a caller on a
// user-interface thread answers input between them. Dropping it before the last step abandons
// the open and closes the file as it was found.
class TableOpening {
public:
    TableOpening();
    ~TableOpening();
    TableOpening(TableOpening&& other) noexcept;
    TableOpening& operator=(TableOpening&& other) noexcept;

    // From a successful TableOpenBegin until the step that opened the table or failed.
    bool pending() const;
    // How far the reading is, for a progress indication: the records read so far of the
    // records on file. A table already open, or of the first layout, counts 0 of 0.
    std::int64_t recordsRead() const;
    std::int64_t recordsOnFile() const;

private:
    friend class TableEngine;
    std::unique_ptr<detail::OpeningFile> m_file;
    // The image of a file this engine has open already: the open only adds a handle.
    std::shared_ptr<detail::TableImage> m_image;
};

} // namespace engine

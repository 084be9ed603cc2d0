#pragma once

#include "model/lottery/LotteryFile.h"
#include "platform/seams/UpdateHint.h"

#include <cstdint>

namespace lottery {

// What changed, as every update of the views tells it; each view decides from it what to
// redo.
enum class Change {
    DrawingAdded,   // one drawing stored: `drawing`
    DrawingEdited,  // one drawing changed from `previous` to `drawing` (its date may have moved)
    DrawingDeleted, // one drawing removed: `drawing`, as it was
    DrawingsMerged, // drawings of another file stored: views rebuild
    OldestRemoved,  // the oldest drawings removed: views rebuild
    ChartRange,     // the charts' range of drawings; the drawings are as they were
};

struct ChangeNotice : platform::UpdateHint {
    explicit ChangeNotice(Change kind, const DrawRecord& changed = {},
                          const DrawRecord& before = {})
        : change(kind), drawing(changed), previous(before) {}

    static ChangeNotice Added(const DrawRecord& drawing, std::int32_t position);
    static ChangeNotice Edited(const DrawRecord& previous, std::int32_t previousPosition,
                               const DrawRecord& drawing, std::int32_t position);
    static ChangeNotice Deleted(const DrawRecord& drawing, std::int32_t position);

    Change change;
    DrawRecord drawing;
    DrawRecord previous;
    // Where `drawing` is in date order (1-based): after an add or an edit its place now, after
    // a delete the place it had; `previousPosition` the place `previous` had. 0 when not known:
    // the figures are then counted again from the file.
    std::int32_t position = 0;
    std::int32_t previousPosition = 0;

    bool drawingsChanged() const { return change != Change::ChartRange; }
    // Added, edited or deleted: a view can change the one line it concerns.
    bool oneDrawing() const {
        return change == Change::DrawingAdded || change == Change::DrawingEdited ||
               change == Change::DrawingDeleted;
    }
};

inline ChangeNotice ChangeNotice::Added(const DrawRecord& drawing, std::int32_t position) {
    ChangeNotice notice(Change::DrawingAdded, drawing);
    notice.position = position;
    return notice;
}

inline ChangeNotice ChangeNotice::Edited(const DrawRecord& previous, std::int32_t previousPosition,
                                         const DrawRecord& drawing, std::int32_t position) {
    ChangeNotice notice(Change::DrawingEdited, drawing, previous);
    notice.position = position;
    notice.previousPosition = previousPosition;
    return notice;
}

inline ChangeNotice ChangeNotice::Deleted(const DrawRecord& drawing, std::int32_t position) {
    ChangeNotice notice(Change::DrawingDeleted, drawing);
    notice.position = position;
    return notice;
}

// The notice an update carries, or null for an update that carries none (the first update of
// a new view).
inline const ChangeNotice* AsChangeNotice(const platform::UpdateHint* hint) {
    return dynamic_cast<const ChangeNotice*>(hint);
}

} // namespace lottery

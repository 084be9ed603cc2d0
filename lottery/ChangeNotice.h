#pragma once

#include "lottery/LotteryFile.h"
#include "platform/seams/UpdateHint.h"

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
    Pool,           // the pool's accounts and transactions; the drawings are as they were
};

struct ChangeNotice : platform::UpdateHint {
    explicit ChangeNotice(Change kind, const DrawRecord& changed = {},
                          const DrawRecord& before = {})
        : change(kind), drawing(changed), previous(before) {}

    Change change;
    DrawRecord drawing;
    DrawRecord previous;

    bool drawingsChanged() const { return change != Change::ChartRange && change != Change::Pool; }
    // Added, edited or deleted: a view can change the one line it concerns.
    bool oneDrawing() const {
        return change == Change::DrawingAdded || change == Change::DrawingEdited ||
               change == Change::DrawingDeleted;
    }
};

// The notice an update carries, or null for an update that carries none (the first update of
// a new view).
inline const ChangeNotice* AsChangeNotice(const platform::UpdateHint* hint) {
    return dynamic_cast<const ChangeNotice*>(hint);
}

} // namespace lottery

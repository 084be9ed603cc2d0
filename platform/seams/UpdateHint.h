#pragma once

// Base of the objects a document passes to its views with an update. Widget-free, so that a
// program's model can say what changed without knowing a window.
namespace platform {

class UpdateHint {
public:
    UpdateHint() = default;
    UpdateHint(const UpdateHint&) = default;
    UpdateHint& operator=(const UpdateHint&) = default;
    virtual ~UpdateHint() = default;
};

} // namespace platform

#include "model/exchange/OutputTarget.h"

#include "engine/TableFileName.h"

#include <optional>
#include <system_error>

namespace lottery {

namespace {

// Where a file is, or would be once made: its folder's real path and its name.
std::optional<std::filesystem::path> RealPath(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error)
        return std::nullopt;
    std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
    if (error)
        return std::nullopt;
    return real;
}

bool SameFile(const std::filesystem::path& path, const std::filesystem::path& other) {
    std::error_code error;
    if (std::filesystem::equivalent(path, other, error))
        return true;
    const std::optional<std::filesystem::path> real = RealPath(path);
    return real && real == RealPath(other);
}

} // namespace

OutputTarget FindOutputTarget(const OpenLottery& openLottery, const std::filesystem::path& poolFile,
                              const std::string& path) {
    if (IsOpenLotteryFile(openLottery, path))
        return OutputTarget::TheLottery;
    if (!poolFile.empty() && SameFile(path, poolFile))
        return OutputTarget::ThePool;
    if (engine::IsTableFile(path))
        return OutputTarget::ATable;
    return OutputTarget::Free;
}

std::string RefusedTargetText(OutputTarget target, const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    switch (target) {
    case OutputTarget::TheLottery:
        return name + " is the lottery itself: it is not written over.";
    case OutputTarget::ThePool:
        return name + " is the pool itself: it is not written over.";
    case OutputTarget::ATable:
        return name + " belongs to a lottery or the pool: it is not written over.";
    case OutputTarget::Free:
        break;
    }
    return {};
}

} // namespace lottery

#include "TableFileName.h"

#include <strings.h>

namespace engine {

namespace {

constexpr char tableExtension[] = ".db";
constexpr std::size_t extensionLength = sizeof tableExtension - 1;

} // namespace

bool HasTableExtension(const std::string& name) {
    return name.size() >= extensionLength &&
           ::strcasecmp(name.c_str() + name.size() - extensionLength, tableExtension) == 0;
}

std::string TableFileName(const std::string& name) {
    return HasTableExtension(name) ? name : name + tableExtension;
}

} // namespace engine

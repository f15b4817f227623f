// The display record of a unit.
#include "zel/geometry/UnitInfo.h"

#include <utility>

namespace Zel {

// Holds the state behind UnitInfo: constructors and setters write it through m_d and the getters
// read it back, with no check or formatting on the way.
struct UnitInfo::Record {
  UTF16String displayName;
  UTF16String symbol;
  // The shorter constructors set neither flag, so a unit made from a name and symbol alone keeps
  // these two defaults.
  bool isPrefix = false;
  bool needSpace = true;
};

UnitInfo::UnitInfo() = default;

// The body dereferences m_d at once, so m_d must already own a Record when its default
// construction ends.
UnitInfo::UnitInfo(UTF16String displayName) { m_d->displayName = std::move(displayName); }

UnitInfo::UnitInfo(UTF16String displayName, UTF16String symbol) {
  m_d->displayName = std::move(displayName);
  m_d->symbol = std::move(symbol);
}

UnitInfo::UnitInfo(UTF16String displayName, UTF16String symbol, bool isPrefix, bool needSpace) {
  m_d->displayName = std::move(displayName);
  m_d->symbol = std::move(symbol);
  m_d->isPrefix = isPrefix;
  m_d->needSpace = needSpace;
}

// Defaulted here because Record is an incomplete type in the header.
UnitInfo::UnitInfo(const UnitInfo& other) = default;
UnitInfo::UnitInfo(UnitInfo&& other) noexcept = default;
UnitInfo::~UnitInfo() = default;
UnitInfo& UnitInfo::operator=(const UnitInfo& other) = default;
UnitInfo& UnitInfo::operator=(UnitInfo&& other) noexcept = default;

UTF16String UnitInfo::UnitDisplayName() const { return m_d->displayName; }
UTF16String UnitInfo::UnitSymbol() const { return m_d->symbol; }
void UnitInfo::SetUnitDisplayName(UTF16String displayName) { m_d->displayName = std::move(displayName); }
void UnitInfo::SetUnitSymbol(UTF16String symbol) { m_d->symbol = std::move(symbol); }
bool UnitInfo::IsPrefix() const { return m_d->isPrefix; }
bool UnitInfo::NeedSpace() const { return m_d->needSpace; }
// Leaves needSpace as it was; the flags are independent.
void UnitInfo::SetIsPrefix(bool isPrefix) { m_d->isPrefix = isPrefix; }
void UnitInfo::SetNeedSpace(bool needSpace) { m_d->needSpace = needSpace; }

}  // namespace Zel

// The display name and symbol of a unit, as a host shows it.
//
// A UnitInfo is a small value that a host hands to the library (and gets
// back) to label a quantity:
//
//   UnitInfo mm(u"millimetre", u"mm");     // "12 mm": no prefix, a space
//   UnitInfo usd(u"dollar", u"$", true, false);   // "$12"
//
// The two flags say whether the symbol goes before the number and whether a
// space separates them; the library stores and hands them back without
// reading them. Copies are deep; a moved-from UnitInfo may only be destroyed
// or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/UTFString.h"

namespace Zel {

class ZEL_API UnitInfo {
 public:
  // Empty name and symbol, no prefix, a space.
  UnitInfo();
  explicit UnitInfo(UTF16String displayName);
  UnitInfo(UTF16String displayName, UTF16String symbol);
  UnitInfo(UTF16String displayName, UTF16String symbol, bool isPrefix, bool needSpace);
  UnitInfo(const UnitInfo& other);
  UnitInfo(UnitInfo&& other) noexcept;
  virtual ~UnitInfo();

  UnitInfo& operator=(const UnitInfo& other);
  UnitInfo& operator=(UnitInfo&& other) noexcept;

  UTF16String UnitDisplayName() const;
  UTF16String UnitSymbol() const;
  void SetUnitDisplayName(UTF16String displayName);
  void SetUnitSymbol(UTF16String symbol);

  // The symbol goes before the number.
  bool IsPrefix() const;
  // A space separates the number and the symbol.
  bool NeedSpace() const;
  void SetIsPrefix(bool isPrefix);
  void SetNeedSpace(bool needSpace);

 private:
  struct Record;
  internal::ImplPtr<Record> m_d;
};

}  // namespace Zel

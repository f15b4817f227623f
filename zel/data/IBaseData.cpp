/*
 * Records the owner pointer at construction and supplies the answers a data object gives for its
 * id and colour when its producer overrides neither query.
 */
#include "zel/data/IBaseData.h"

namespace Zel {

IBaseData::IBaseData() : m_owner(nullptr) {}

IBaseData::IBaseData(const IBaseData* owner) : m_owner(owner) {}

IBaseData::~IBaseData() = default;

DataReturnCodeEnum IBaseData::DataId(UTF8String&, UTF16String&) const
{
    return kDataReturnCode_UnknownId;
}

DataReturnCodeEnum IBaseData::EntityColor(double& red, double& green, double& blue) const
{
    red = -1.0;
    green = -1.0;
    blue = -1.0;
    return kDataReturnCode_Ok;
}

}  // namespace Zel

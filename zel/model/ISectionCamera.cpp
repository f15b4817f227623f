/*
 * Gives a section camera that overrides nothing an empty combining expression.
 */
#include "zel/model/ISectionCamera.h"

namespace Zel {

ISectionCamera::~ISectionCamera() = default;

UTF8String ISectionCamera::SectioningOperations() const
{
    return UTF8String();
}

}  // namespace Zel

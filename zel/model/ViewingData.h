// ViewingData: the scene-wide viewing directions that a universe reports
// (IUniverse::ViewData): which way is up, which way the front faces, and
// where north lies.
//
// Directions are stored normalised; a zero vector stores "no direction". The
// front direction counts only together with an up direction perpendicular to
// it, so a consumer never reads a front that contradicts the up it reads:
//
//   ViewingData data;                       // up (0, 1, 0), no front, no north
//   data.SetFrontVector(0, 0, 2);
//   data.FrontVector(x, y, z);              // 1: (0, 0, 1)
//   data.SetFrontVector(0, 1, 1);
//   data.FrontVector(x, y, z);              // 0: not perpendicular to up
//
// A getter that answers 0 leaves its outputs as they were. Copies are
// independent; a moved-from ViewingData may only be destroyed or assigned to.
#pragma once

#include "zel/core/Export.h"
#include "zel/core/ImplPtr.h"
#include "zel/core/IsValueSpecifiedEnum.h"

namespace Zel {

namespace internal {
struct ViewingDataRecord;
}

class ZEL_API ViewingData {
public:
    ViewingData();
    ViewingData(const ViewingData& other);
    ViewingData(ViewingData&& other) noexcept;
    ViewingData& operator=(const ViewingData& other);
    ViewingData& operator=(ViewingData&& other) noexcept;
    ~ViewingData();

    IsValueSpecifiedEnum UpVector(double& x, double& y, double& z) const;
    // Answers 0 unless both front and up are set and are perpendicular
    // within 1e-7.
    IsValueSpecifiedEnum FrontVector(double& x, double& y, double& z) const;
    IsValueSpecifiedEnum NorthVector(double& x, double& y, double& z) const;

    // Each replaces the direction by the normalised (x, y, z); a zero vector
    // clears it.
    void SetUpVector(double x, double y, double z);
    void SetFrontVector(double x, double y, double z);
    void SetNorthVector(double x, double y, double z);

private:
    internal::ImplPtr<internal::ViewingDataRecord> m_d;
};

}  // namespace Zel

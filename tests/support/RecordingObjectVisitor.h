// An object visitor for tests that records every Visit call: which overload
// (the kind's interface name, "IBrep") and the address it received.
//
//   RecordingObjectVisitor visitor;
//   object.AcceptVisitor(&visitor);
//   ASSERT_EQ(visitor.Calls().size(), 1u);
//   EXPECT_STREQ(visitor.Calls()[0].kind, "IBrep");
#pragma once

#include <vector>

#include "zel/model/ObjectVisitor.h"

namespace Zel::test {

class RecordingObjectVisitor : public ObjectVisitor {
public:
    struct Call {
        const char* kind;    // the name of the overload's interface
        const void* object;  // the pointer Visit received
    };

    const std::vector<Call>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

    void Visit(ILight* object) override;
    void Visit(IMaterial* object) override;
    void Visit(IGenericObject* object) override;
    void Visit(IConfig* object) override;
    void Visit(IView* object) override;
    void Visit(ICamera* object) override;
    void Visit(IAnimation* object) override;
    void Visit(IAssemblyFeatureOverride* object) override;
    void Visit(IAnnotationCalloutElement* object) override;
    void Visit(IAnnotationCallout* object) override;
    void Visit(IMaterialTexture* object) override;
    void Visit(IExtensionGeometry* object) override;
    void Visit(IPointCloud* object) override;
    void Visit(ILod* object) override;
    void Visit(IPolygonMesh* object) override;
    void Visit(ICoordSys* object) override;
    void Visit(IWorkPlane* object) override;
    void Visit(IWorkAxis* object) override;
    void Visit(IWorkPoint* object) override;
    void Visit(ISketch* object) override;
    void Visit(ICurve* object) override;
    void Visit(IPoint* object) override;
    void Visit(IRenderStyle* object) override;
    void Visit(IGroup* object) override;
    void Visit(IInstance* object) override;
    void Visit(IAssembly* object) override;
    void Visit(IFile* object) override;
    void Visit(IPart* object) override;
    void Visit(IGeometricSet* object) override;
    void Visit(ILayer* object) override;
    void Visit(IBrep* object) override;

private:
    std::vector<Call> m_calls;
};

}  // namespace Zel::test

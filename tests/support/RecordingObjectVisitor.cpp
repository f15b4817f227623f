/*
 * Logs the visits an object makes when it accepts this visitor. Each overload appends one entry
 * that pairs a fixed interface name with the pointer it received, so the log keeps the order of
 * the calls and shows repeats. Nothing is called on the object and ownership does not change. An
 * entry therefore stays readable after the object is gone, though its address must then not be
 * followed.
 */
#include "tests/support/RecordingObjectVisitor.h"

namespace Zel::test {

// The names are string literals, which live as long as the program, so an entry can hold the bare
// `const char*`. Compare them by content, not by address.
void RecordingObjectVisitor::Visit(ILight* object) { m_calls.push_back({"ILight", object}); }
void RecordingObjectVisitor::Visit(IMaterial* object) { m_calls.push_back({"IMaterial", object}); }
void RecordingObjectVisitor::Visit(IGenericObject* object) { m_calls.push_back({"IGenericObject", object}); }
void RecordingObjectVisitor::Visit(IConfig* object) { m_calls.push_back({"IConfig", object}); }
void RecordingObjectVisitor::Visit(IView* object) { m_calls.push_back({"IView", object}); }
void RecordingObjectVisitor::Visit(ICamera* object) { m_calls.push_back({"ICamera", object}); }
void RecordingObjectVisitor::Visit(IAnimation* object) { m_calls.push_back({"IAnimation", object}); }
void RecordingObjectVisitor::Visit(IAssemblyFeatureOverride* object) { m_calls.push_back({"IAssemblyFeatureOverride", object}); }
// The callout and its element have separate overloads with similar names. The literal is the only
// trace of which one ran, so it has to match the parameter type.
void RecordingObjectVisitor::Visit(IAnnotationCalloutElement* object) { m_calls.push_back({"IAnnotationCalloutElement", object}); }
void RecordingObjectVisitor::Visit(IAnnotationCallout* object) { m_calls.push_back({"IAnnotationCallout", object}); }
void RecordingObjectVisitor::Visit(IMaterialTexture* object) { m_calls.push_back({"IMaterialTexture", object}); }
void RecordingObjectVisitor::Visit(IExtensionGeometry* object) { m_calls.push_back({"IExtensionGeometry", object}); }
void RecordingObjectVisitor::Visit(IPointCloud* object) { m_calls.push_back({"IPointCloud", object}); }
void RecordingObjectVisitor::Visit(ILod* object) { m_calls.push_back({"ILod", object}); }
void RecordingObjectVisitor::Visit(IPolygonMesh* object) { m_calls.push_back({"IPolygonMesh", object}); }
void RecordingObjectVisitor::Visit(ICoordSys* object) { m_calls.push_back({"ICoordSys", object}); }
void RecordingObjectVisitor::Visit(IWorkPlane* object) { m_calls.push_back({"IWorkPlane", object}); }
void RecordingObjectVisitor::Visit(IWorkAxis* object) { m_calls.push_back({"IWorkAxis", object}); }
void RecordingObjectVisitor::Visit(IWorkPoint* object) { m_calls.push_back({"IWorkPoint", object}); }
void RecordingObjectVisitor::Visit(ISketch* object) { m_calls.push_back({"ISketch", object}); }
// The pointer is stored as the address of the interface part. Convert an object to ICurve before
// comparing it with the entry.
void RecordingObjectVisitor::Visit(ICurve* object) { m_calls.push_back({"ICurve", object}); }
void RecordingObjectVisitor::Visit(IPoint* object) { m_calls.push_back({"IPoint", object}); }
void RecordingObjectVisitor::Visit(IRenderStyle* object) { m_calls.push_back({"IRenderStyle", object}); }
void RecordingObjectVisitor::Visit(IGroup* object) { m_calls.push_back({"IGroup", object}); }
void RecordingObjectVisitor::Visit(IInstance* object) { m_calls.push_back({"IInstance", object}); }
void RecordingObjectVisitor::Visit(IAssembly* object) { m_calls.push_back({"IAssembly", object}); }
void RecordingObjectVisitor::Visit(IFile* object) { m_calls.push_back({"IFile", object}); }
void RecordingObjectVisitor::Visit(IPart* object) { m_calls.push_back({"IPart", object}); }
void RecordingObjectVisitor::Visit(IGeometricSet* object) { m_calls.push_back({"IGeometricSet", object}); }
void RecordingObjectVisitor::Visit(ILayer* object) { m_calls.push_back({"ILayer", object}); }
void RecordingObjectVisitor::Visit(IBrep* object) { m_calls.push_back({"IBrep", object}); }

}  // namespace Zel::test

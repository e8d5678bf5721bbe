#include "render/plane_model.h"

#include "render/plane_table.h"

namespace render {
namespace {

// The scale is applied the way an x87 unit does it: the product is formed
// with a 64-bit significand and only then stored as a double, so 3 x 0.8
// lands on the double nearest 2.4, not one step above it.
double scaled(double v) { return static_cast<double>(static_cast<long double>(v) * table::kModelScale); }

}  // namespace

PlaneModel buildPlaneModel() {
  PlaneModel m{};
  for (std::size_t k = 0; k < m.planemodel.size(); ++k) {
    const table::StoredVertex& s = table::kStoredVertices[k];
    m.planemodel[k] = Point3{s.x, s.y, s.z};
  }
  for (std::size_t k = 0; k < m.planefaces.size(); ++k) m.planefaces[k] = std::string(table::kFaces[k]);
  m.facecount = table::kFaceCount;
  m.lastvertex = table::kLastVertex;
  for (Point3& p : m.planemodel) {
    p.x = scaled(p.x);
    p.y = scaled(p.y);
    p.z = scaled(p.z);
  }
  return m;
}

}  // namespace render

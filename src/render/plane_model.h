#pragma once
// The plane model every plane is drawn from: the scaled vertices and the face
// strings, built once when the main window is created.
#include <array>
#include <string>

namespace render {

struct Point3 {
  double x, y, z;
};
using TPoint3 = Point3;

struct PlaneModel {
  std::array<Point3, 26> planemodel;     // indexed by letter - 'a'
  std::array<std::string, 10> planefaces;  // slot k at index k - 1
  int facecount;                           // faces 1..facecount are drawn
  char lastvertex;                         // vertices 'a'..lastvertex are projected
};

// The stored table, the nine faces, facecount 9 and lastvertex 'z', then every
// coordinate scaled by 0.8 in place.
PlaneModel buildPlaneModel();

}  // namespace render

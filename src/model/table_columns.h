#pragma once
// The columns of the model and result tables by name, as their layouts number them.

namespace kav::columns {

namespace node {
inline constexpr int number = 1; ///< "Node"
inline constexpr int x = 2;      ///< "X (m.)"
inline constexpr int y = 3;      ///< "Y (m.)"
} // namespace node

namespace member {
inline constexpr int element = 1; ///< "Element"
inline constexpr int node1 = 2;
inline constexpr int node2 = 3;
inline constexpr int release1 = 4;
inline constexpr int release2 = 5;
inline constexpr int group = 6;
} // namespace member

namespace support {
inline constexpr int node = 1; ///< "Node"
} // namespace support

namespace memberSection {
inline constexpr int member = 0;
inline constexpr int section = 1;
} // namespace memberSection

namespace memberForce {
inline constexpr int member = 0;
inline constexpr int node = 1;
inline constexpr int axial = 2;
inline constexpr int shearY = 3;
inline constexpr int shearZ = 4;
inline constexpr int torsion = 5;
inline constexpr int momentY = 6;
inline constexpr int momentZ = 7;
} // namespace memberForce

} // namespace kav::columns

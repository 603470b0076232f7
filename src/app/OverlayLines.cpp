// OverlayLines: the frame figures' lines.
#include "app/OverlayLines.h"

#include <fmt/format.h>

namespace prowl {

// Formats the two lines of frame figures from numbers the caller has already averaged or counted.
std::string FrameRateLine(double framesPerSecond, double milliseconds) {
    return fmt::format("{:.1f} 帧/秒  {:.2f} 毫秒", framesPerSecond, milliseconds);
}

std::string FrameCountsLine(int drawCalls, int placements, int triangles, int particles) {
    // Integer division cuts off the rest: 45999 triangles show as 45k.
    return fmt::format("{} 次绘制  {} 个摆放  {}k 三角形  {} 个粒子", drawCalls, placements, triangles / 1000, particles);
}

}  // namespace prowl

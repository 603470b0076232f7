// OverlayLines: the texts of the desktop's own panels (help, hint, frame figures), canonical;
// the renderer draws them through the catalog as it does the scene's.
#pragma once

#include <string>

namespace prowl {

inline constexpr const char* HelpTitle = "操作说明";
/// Shown for a few seconds at the start: how to open the help.
inline constexpr const char* HelpHint = "F1：操作说明";

/// "59.9 帧/秒  16.70 毫秒".
std::string FrameRateLine(double framesPerSecond, double milliseconds);
/// "120 次绘制  800 个摆放  45k 三角形  300 个粒子".
std::string FrameCountsLine(int drawCalls, int placements, int triangles, int particles);

}  // namespace prowl

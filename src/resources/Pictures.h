#pragma once

#include <QImage>
#include <vector>

// The program's own pictures, painted by code; TResForm keeps them in its lists.
namespace hq::pic {

std::vector<QImage> TerrainPictures(); // 12 of 49 x 43
QImage Fogged(const QImage& terrain);  // blended half with black
std::vector<QImage> ExtraPictures();   // 16 of 10 x 10
std::vector<QImage> ButtonPictures();  // 54 of 16 x 16
std::vector<QImage> ArrowPictures();   // 18 of 16 x 16
std::vector<QImage> AvatarPictures();  // 3 of 50 x 50

// Parts of ButtonPictures.
void AddGamePictures(std::vector<QImage>& list);    // 0..19
void AddToolPictures(std::vector<QImage>& list);    // 20..38
void AddCommandPictures(std::vector<QImage>& list); // 39..53

} // namespace hq::pic

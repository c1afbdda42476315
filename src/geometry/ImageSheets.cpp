// The scan of an image folder and the guillotine packing of its pictures onto sheets.
#include "geometry/ImageSheets.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <tuple>

#include "platform/ImageResolution.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// The free rectangles of the packing, in the order of their sheet, top and left; a rectangle
// goes after those with the same place.
class TFreeRects {
public:
    // Binary search works only while FRects stays sorted. Merge keeps it so, because a joined
    // rectangle keeps its top-left corner and grows only to the right or downward.
    void Add(const TImageData& rect) {
        const auto after = std::upper_bound(FRects.begin(), FRects.end(), rect, Before);
        FRects.insert(after, rect);
    }
    // The first that holds the size; End() when none does.
    std::vector<TImageData>::iterator FirstHolding(int width, int height) {
        // Since the list is sorted, the first hit is on the lowest sheet, then topmost, then
        // leftmost. No search is made for the tightest fit.
        return std::find_if(FRects.begin(), FRects.end(),
                            [&](const TImageData& free) { return free.Width >= width && free.Height >= height; });
    }
    std::vector<TImageData>::iterator End() { return FRects.end(); }
    void Remove(std::vector<TImageData>::iterator rect) { FRects.erase(rect); }
    // Joins neighbours on one sheet until none are left: one that ends where another starts at the
    // same top grows by its width, one that ends where another starts at the same left grows by
    // its height.
    void Merge() {
        // Each join removes one rectangle, so the loop must end. One join can make another
        // possible, hence the fresh start.
        while (MergeFirstPair()) {
        }
    }

private:
    static bool Before(const TImageData& a, const TImageData& b) {
        return std::tie(a.Sheet, a.Top, a.Left) < std::tie(b.Sheet, b.Top, b.Left);
    }
    bool MergeFirstPair() {
        for (TImageData& a : FRects)
            for (auto b = FRects.begin(); b != FRects.end(); ++b) {
                if (&a == &*b || a.Sheet != b->Sheet) continue;
                if (a.Top == b->Top && a.Left + a.Width == b->Left) a.Width += b->Width;
                else if (a.Left == b->Left && a.Top + a.Height == b->Top) a.Height += b->Height;
                else continue;
                FRects.erase(b);
                // The erase has shifted the elements and invalidated the iterators of both loops,
                // so the search must stop here and be started anew by Merge.
                return true;
            }
        return false;
    }

    std::vector<TImageData> FRects;
};

// The two pieces left of the free rectangle beside and below the picture; a piece whose cut
// side is one pixel or less is dropped.
void CutFreeRect(TFreeRects& free, const TImageData& rect, const TImageData& picture, bool widthFirst) {
    // For a 60 x 50 picture in a free 100 x 80, widthFirst leaves 40 x 50 beside it and 100 x 30
    // below; otherwise 40 x 80 beside and 60 x 30 below. The flag decides which piece gets the
    // corner.
    const int restWidth = rect.Width - picture.Width, restHeight = rect.Height - picture.Height;
    const int rightHeight = widthFirst ? picture.Height : rect.Height;
    const int bottomWidth = widthFirst ? rect.Width : picture.Width;
    if (restWidth > 1) free.Add(TImageData({}, rect.Left + picture.Width, rect.Top, restWidth, rightHeight, rect.Sheet));
    if (restHeight > 1)
        free.Add(TImageData({}, rect.Left, rect.Top + picture.Height, bottomWidth, restHeight, rect.Sheet));
}

bool IsScannedPicture(const QFileInfo& file) {
    const QString suffix = file.suffix().toLower();
    return suffix == u"bmp" || suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg";
}

// Subtracting the height turns "tallest first" into plain text order: 1050 gives 99998950, which
// sorts before 99999700 for 300. The fixed eight digits, for heights from 1 up, let text compare
// like numbers.
QString ScanKey(int height, const QString& name) {
    return QStringLiteral("%1").arg(100000000 - height, 8, 10, QChar(u'0')) + name;
}

// The list must already be in key order. Equal keys, such as one file name in two sub-folders with
// the same height, stay in the order they were scanned.
void AddScanned(TScannedImages& list, TScannedImage scanned) {
    const auto after = std::upper_bound(list.begin(), list.end(), scanned,
                                        [](const TScannedImage& a, const TScannedImage& b) { return a.Key < b.Key; });
    list.insert(after, std::move(scanned));
}

}  // namespace

TResult<QSize> GetImageFileSize(const QString& fileName) {
    // A missing file is a successful 0 x 0, not a failure, so callers can tell it from a picture
    // that cannot be read.
    if (!QFileInfo(fileName).isFile()) return QSize(0, 0);
    QImageReader reader(fileName);
    const QSize size = reader.size();
    if (size.isValid()) return size;
    return TResult<QSize>::Failed(reader.errorString());
}

void ScanImageFolder(const QString& folder, const QString& mask, TScannedImages& list, double targetDpi,
                     bool recursive, const std::function<void()>& betweenEntries) {
    const QDir directory(folder);
    // An empty name filter list makes QDir return every file.
    const QStringList masks = mask.isEmpty() ? QStringList() : QStringList{mask};
    const QFileInfoList entries =
        directory.entryInfoList(masks, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Runs before the suffix test, so files that are no pictures count as visited too. Calling
        // an empty std::function would throw.
        if (betweenEntries) betweenEntries();
        if (!IsScannedPicture(entry)) continue;
        const TResult<QSize> size = GetImageFileSize(entry.filePath());
        if (!size) continue;
        const int fileDpi = ReadImageDpi(entry.filePath());
        const double dpi = fileDpi == 0 ? 300 : fileDpi;
        // 600 pixels at 300 DPI become 300 at a target of 150.
        const int width = RoundHalfEvenInt(size.Value().width() * targetDpi / dpi);
        const int height = RoundHalfEvenInt(size.Value().height() * targetDpi / dpi);
        // The key takes the scaled height, so pictures of different resolutions sort by their size
        // on the sheet. Position and sheet stay 0 until the packing sets them.
        AddScanned(list, {ScanKey(height, entry.fileName()), TImageData(entry.filePath(), 0, 0, width, height, 0)});
    }
    if (!recursive) return;
    // The mask does not filter the sub-folders themselves. Links are passed over, as one pointing
    // to a parent folder would make the recursion endless. All levels add to the same list, which
    // ends in one common order.
    for (const QFileInfo& sub : directory.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (!sub.isSymLink()) ScanImageFolder(sub.filePath(), mask, list, targetDpi, true, betweenEntries);
}

int PackImagesOnSheets(std::vector<TImageData> images, std::vector<TImageData>& placed, int sheetWidth,
                       int sheetHeight, bool widthFirst) {
    TFreeRects free;
    free.Add(TImageData({}, 0, 0, sheetWidth, sheetHeight, 1));
    int sheets = 1, highest = 0;
    for (TImageData& picture : images) {
        // This test also keeps the loop below finite: a picture larger than the sheet would open
        // new sheets forever, while any other fits a fresh one.
        if (picture.Width > sheetWidth || picture.Height > sheetHeight) continue;
        auto rect = free.FirstHolding(picture.Width, picture.Height);
        while (rect == free.End()) {
            free.Add(TImageData({}, 0, 0, sheetWidth, sheetHeight, ++sheets));
            // Searched again because Add may have moved the vector's elements.
            rect = free.FirstHolding(picture.Width, picture.Height);
        }
        // A copy, since Remove invalidates the iterator and the cut still needs the rectangle.
        const TImageData cut = *rect;
        picture.Sheet = cut.Sheet;
        picture.Left = cut.Left;
        picture.Top = cut.Top;
        free.Remove(rect);
        CutFreeRect(free, cut, picture, widthFirst);
        free.Merge();
        placed.push_back(picture);
        // A later small picture may fill a gap on an earlier sheet, so the last sheet used need
        // not be the highest.
        highest = std::max(highest, cut.Sheet);
    }
    return highest;
}

void MirrorPlacements(std::vector<TImageData>& placed, int sheetWidth, int sheetHeight, bool horizontally,
                      bool vertically) {
    for (TImageData& image : placed) {
        // On a sheet 100 wide, an image 20 wide at 10 moves to 70. Mirroring twice restores the
        // old place.
        if (horizontally) image.Left = sheetWidth - image.Width / 2 - image.Left - image.Width / 2;
        if (vertically) image.Top = sheetHeight - image.Height / 2 - image.Top - image.Height / 2;
    }
}

}  // namespace tavomir

#include "controls/GifFrames.h"

#include <algorithm>
#include <optional>

namespace {

constexpr size_t kScreenEnd = 13; // header and logical screen descriptor
constexpr uint8_t kExtension = 0x21;
constexpr uint8_t kImage = 0x2C;
constexpr uint8_t kTrailer = 0x3B;

enum class Block { Application, Comment, GraphicControl, PlainText, Image, Trailer, Unknown };

size_t ColourTableBytes(uint8_t packed) {
    return (packed & 0x80) ? 3u << ((packed & 7) + 1) : 0;
}

class GifReader {
  public:
    explicit GifReader(std::span<const uint8_t> data) : data_(data) {}

    uint16_t Word(size_t at) const { return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8); }

    Block KindAt(size_t at) const {
        if (at >= data_.size())
            return Block::Unknown;
        if (data_[at] == kImage)
            return Block::Image;
        if (data_[at] == kTrailer)
            return Block::Trailer;
        if (data_[at] != kExtension || at + 1 >= data_.size())
            return Block::Unknown;
        switch (data_[at + 1]) {
        case 0xFF:
            return Block::Application;
        case 0xFE:
            return Block::Comment;
        case 0xF9:
            return Block::GraphicControl;
        case 0x01:
            return Block::PlainText;
        default:
            return Block::Unknown;
        }
    }

    // The length of the block at 'at', or nothing when it is unrecognised or
    // does not lie wholly inside the data.
    std::optional<size_t> LengthAt(size_t at) const {
        switch (KindAt(at)) {
        case Block::Application:
            return WithChain(at, 14);
        case Block::Comment:
            return WithChain(at, 2);
        case Block::GraphicControl:
            return Inside(at, 8);
        case Block::PlainText:
            return WithChain(at, 15);
        case Block::Image:
            if (!Inside(at, 10))
                return std::nullopt;
            return WithChain(at, 11 + ColourTableBytes(data_[at + 9]));
        case Block::Trailer:
            return 1;
        case Block::Unknown:
            break;
        }
        return std::nullopt;
    }

  private:
    std::optional<size_t> Inside(size_t at, size_t length) const {
        if (length > data_.size() - at)
            return std::nullopt;
        return length;
    }

    // A fixed part followed by sub-blocks (size byte, then that many bytes) up to a zero size.
    std::optional<size_t> WithChain(size_t at, size_t fixed) const {
        if (!Inside(at, fixed))
            return std::nullopt;
        size_t pos = at + fixed;
        for (;;) {
            if (pos >= data_.size())
                return std::nullopt;
            const size_t size = data_[pos];
            pos += size + 1;
            if (size == 0)
                return pos - at;
        }
    }

    std::span<const uint8_t> data_;
};

class FrameSplitter {
  public:
    explicit FrameSplitter(std::span<const uint8_t> data)
        : data_(data), reader_(data), prefixEnd_(kScreenEnd + ColourTableBytes(data[10])),
          offset_(prefixEnd_) {}

    // The next frame: extensions before a graphic control extension are passed
    // over; the frame's blocks run from that extension (or from the rendering
    // block when there is none) through the image or plain-text block.
    std::optional<GifFrame> Next() {
        GifFrame frame;
        std::optional<size_t> from;
        for (;;) {
            const size_t at = offset_;
            const Block kind = reader_.KindAt(at);
            const auto length = reader_.LengthAt(at);
            if (kind == Block::Trailer || !length)
                return std::nullopt;
            offset_ += *length;

            if (kind == Block::GraphicControl && !from) {
                from = at;
                frame.disposal = (data_[at + 3] >> 2) & 7;
                frame.delay = reader_.Word(at + 4);
            }
            if (kind == Block::Image) {
                const int left = reader_.Word(at + 1);
                const int top = reader_.Word(at + 3);
                area_ = {left, top, left + reader_.Word(at + 5), top + reader_.Word(at + 7)};
            }
            if (kind == Block::Image || kind == Block::PlainText) {
                frame.area = area_;
                frame.gif = Standalone(from.value_or(at), offset_);
                return frame;
            }
        }
    }

  private:
    std::vector<uint8_t> Standalone(size_t from, size_t to) const {
        std::vector<uint8_t> gif;
        gif.reserve(prefixEnd_ + (to - from) + 1);
        gif.insert(gif.end(), data_.begin(), data_.begin() + prefixEnd_);
        gif.insert(gif.end(), data_.begin() + from, data_.begin() + to);
        gif.push_back(kTrailer);
        return gif;
    }

    std::span<const uint8_t> data_;
    GifReader reader_;
    size_t prefixEnd_;
    size_t offset_;
    Rect area_;
};

} // namespace

bool IsGif(std::span<const uint8_t> data) {
    static constexpr uint8_t k87[] = {'G', 'I', 'F', '8', '7', 'a'};
    static constexpr uint8_t k89[] = {'G', 'I', 'F', '8', '9', 'a'};
    return data.size() >= 6 &&
           (std::equal(k87, k87 + 6, data.begin()) || std::equal(k89, k89 + 6, data.begin()));
}

GifFrames SplitGif(std::span<const uint8_t> data) {
    GifFrames result;
    if (!IsGif(data) || data.size() < kScreenEnd)
        return result;
    const GifReader reader(data);
    result.screen = {reader.Word(6), reader.Word(8)};
    FrameSplitter splitter(data);
    while (auto frame = splitter.Next())
        result.frames.push_back(std::move(*frame));
    return result;
}

uint32_t FrameWaitMs(int32_t delay) {
    return delay < 5 ? 100 : static_cast<uint32_t>(delay) * 10;
}

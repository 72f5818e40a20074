#include "about/CreditsLayout.h"

#include <algorithm>

namespace {

const std::string* FindAttribute(const MarkupTag& tag, std::string_view name) {
    for (const auto& attribute : tag.attributes)
        if (attribute.name == name)
            return &attribute.value;
    return nullptr;
}

class Layouter {
  public:
    Layouter(int width, int maximumHeight, CreditsMeasure& measure)
        : width_(width), maximumHeight_(maximumHeight), measure_(measure) {}

    CreditsLayout Run(std::string_view markup) {
        // The closing break finishes the last line whatever the markup ends with.
        std::string text(markup);
        text += '\n';
        for (size_t i = 0; i < text.size() && y_ < maximumHeight_; ++i) {
            const char c = text[i];
            if (c == '<') {
                FlushText();
                const size_t end = TagEnd(text, i + 1);
                if (end == std::string::npos) {
                    // A tag that never closes is dropped; what came before it stays.
                    PlaceLine();
                    break;
                }
                Execute(ReadTag(std::string_view(text).substr(i + 1, end - i - 1)));
                i = end;
            } else if (c == '\n') {
                EndLine();
            } else {
                pending_ += c;
            }
        }
        out_.height = std::min(y_, maximumHeight_);
        return std::move(out_);
    }

  private:
    struct LineRun {
        CreditsRun run;
        std::string href;
    };

    const CreditsFormat& Current() const { return formats_.back(); }

    CreditsFormat HoverLook() const {
        CreditsFormat hover = Current();
        for (const auto& attribute : hoverAttributes_)
            ApplyFormatAttribute(hover, attribute, false);
        return hover;
    }

    void AddRun(CreditsRun run, Size size) {
        run.box = {x_, 0, x_ + size.cx, size.cy};
        run.format = Current();
        run.inLink = inLink_;
        if (inLink_)
            run.hover = HoverLook();
        x_ += size.cx;
        lineHeight_ = std::max(lineHeight_, size.cy);
        line_.push_back({std::move(run), inLink_ ? href_ : std::string()});
    }

    void FlushText() {
        if (pending_.empty())
            return;
        Size size = measure_.Text(Current(), pending_);
        if (inLink_) {
            const Size hover = measure_.Text(HoverLook(), pending_);
            size = {std::max(size.cx, hover.cx), std::max(size.cy, hover.cy)};
        }
        CreditsRun run;
        run.text = std::move(pending_);
        pending_.clear();
        AddRun(std::move(run), size);
    }

    // A line break: an empty line is as high as a space.
    void EndLine() {
        FlushText();
        if (line_.empty()) {
            x_ = 0;
            y_ += measure_.Text(Current(), " ").cy;
            return;
        }
        PlaceLine();
    }

    void PlaceLine() {
        if (line_.empty()) {
            x_ = 0;
            return;
        }
        int left = 0;
        if (Current().align == HorizontalAlign::Center)
            left = width_ / 2 - x_ / 2;
        else if (Current().align == HorizontalAlign::Right)
            left = width_ - x_;
        for (auto& [run, href] : line_) {
            int top = 0;
            if (run.format.valign == VerticalAlign::Middle)
                top = lineHeight_ / 2 - run.box.Height() / 2;
            else if (run.format.valign == VerticalAlign::Bottom)
                top = lineHeight_ - run.box.Height();
            run.box = {run.box.left + left, y_ + top, run.box.right + left,
                       y_ + top + run.box.Height()};
            if (run.box.top >= maximumHeight_)
                continue; // a short run low in the last line that fits
            if (run.inLink)
                out_.links.push_back({run.box, std::move(href)});
            out_.runs.push_back(std::move(run));
        }
        line_.clear();
        y_ += lineHeight_;
        x_ = 0;
        lineHeight_ = 0;
    }

    void Execute(const MarkupTag& tag) {
        const std::string& name = tag.name;
        if (name == "font") {
            CreditsFormat format = Current();
            for (const auto& attribute : tag.attributes)
                ApplyFormatAttribute(format, attribute);
            formats_.push_back(std::move(format));
        } else if (name == "/font") {
            if (formats_.size() > 1)
                formats_.pop_back();
        } else if (name == "a") {
            const std::string* href = FindAttribute(tag, "href");
            inLink_ = true;
            href_ = href ? *href : std::string();
            hoverAttributes_ = tag.attributes;
        } else if (name == "/a") {
            inLink_ = false;
            href_.clear();
            hoverAttributes_.clear();
        } else if (name == "br") {
            EndLine();
        } else if (name == "p") {
            EndLine();
            EndLine();
        } else if (name == "hr") {
            Rule(tag);
        } else if (name == "img") {
            Image(tag);
        } else if (name == "vspace" || name == "hspace") {
            const std::string* value = FindAttribute(tag, "size");
            int32_t size = 0;
            if (!value || !ReadSize(*value, size))
                return;
            if (name == "vspace") {
                PlaceLine();
                y_ += size;
            } else {
                x_ += size;
            }
        }
    }

    void Rule(const MarkupTag& tag) {
        PlaceLine();
        if (y_ >= maximumHeight_)
            return; // the line before it filled the content
        CreditsRule rule;
        int32_t size = 2;
        int32_t width = tag.attributes.empty() ? width_ - 100 : width_ - 10;
        std::string align;
        for (const auto& [attribute, value] : tag.attributes) {
            if (attribute == "color" && ReadColour(value, rule.colour))
                rule.systemShadow = false;
            else if (attribute == "width")
                ReadSize(value, width);
            else if (attribute == "size")
                ReadSize(value, size);
            else if (attribute == "align")
                align = value;
        }
        // The margins of the default widths take no more than the view has.
        width = std::max(width, 0);
        int left = (width_ - width) / 2;
        if (align == "left")
            left = 0;
        else if (align == "right")
            left = width_ - width;
        rule.rect = {left, y_ + 2, left + width, y_ + 2 + size};
        out_.rules.push_back(rule);
        y_ += size + 4;
    }

    // Only a src of "#" and a resource number names a bitmap.
    void Image(const MarkupTag& tag) {
        const std::string* source = FindAttribute(tag, "src");
        if (!source || source->size() < 2 || (*source)[0] != '#')
            return;
        const std::string number = source->substr(1);
        if (number.size() > 5 || number.find_first_not_of("0123456789") != std::string::npos)
            return;
        const int id = std::stoi(number);
        if (id <= 0 || id > 0xFFFF)
            return;
        const Size size = measure_.Bitmap(id);
        if (size.cx <= 0 || size.cy <= 0)
            return;
        CreditsRun run;
        run.bitmapId = id;
        run.borderColour = Current().colour;
        for (const auto& [attribute, value] : tag.attributes) {
            if (attribute == "border")
                ReadSize(value, run.border);
            else if (attribute == "color")
                ReadColour(value, run.borderColour);
        }
        const int border = run.border;
        AddRun(std::move(run), {size.cx + 2 * border, size.cy + 2 * border});
    }

    const int width_;
    const int maximumHeight_;
    CreditsMeasure& measure_;
    std::vector<CreditsFormat> formats_{CreditsFormat{}}; // the base is never popped
    std::string pending_;
    std::vector<LineRun> line_;
    int x_ = 0;
    int lineHeight_ = 0;
    int y_ = 0;
    bool inLink_ = false;
    std::string href_;
    std::vector<MarkupAttribute> hoverAttributes_;
    CreditsLayout out_;
};

} // namespace

CreditsLayout LayOutCredits(std::string_view markup, int width, int maximumHeight,
                            CreditsMeasure& measure) {
    return Layouter(width, maximumHeight, measure).Run(markup);
}

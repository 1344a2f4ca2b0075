// Rendering and compile throughput of the monochrome text engine.
#include "CByteArray.h"
#include "CGlyphBitmap.h"
#include "CStaticText.h"
#include "CompileCaches.h"
#include "ImageResources.h"

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include <iconv.h>

#include <memory>
#include <vector>

namespace {

// The 6,763 characters of GB2312 levels 1 and 2 (rows 0xB0-0xF7), in code
// order, decoded with the C library's converter.
QString Gb2312Hanzi()
{
    QString out;
    iconv_t converter = iconv_open("UTF-16LE", "GB2312");
    if (converter == iconv_t(-1))
        return out;
    for (int high = 0xB0; high <= 0xF7; ++high) {
        for (int low = 0xA1; low <= 0xFE; ++low) {
            char in[2] = {char(high), char(low)};
            char16_t decoded[2] = {};
            char* inPtr = in;
            char* outPtr = reinterpret_cast<char*>(decoded);
            size_t inLeft = 2;
            size_t outLeft = sizeof decoded;
            if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 2)
                out.append(QChar(decoded[0]));
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    return out;
}

// a_Count static texts in the Song face at the four heights it is drawn at,
// each measured once, as the texts of an open project are.
std::vector<std::unique_ptr<CStaticText>> LiveTexts(int a_Count, const QString& a_Face)
{
    std::vector<std::unique_ptr<CStaticText>> texts;
    for (int i = 0; i < a_Count; ++i) {
        auto text = std::make_unique<CStaticText>();
        text->m_FontName = a_Face;
        text->m_Size = quint32(1 + i % 4);
        text->SetText(QStringLiteral("\u6e29\u5ea6%1").arg(i % 10));
        texts.push_back(std::move(text));
    }
    return texts;
}

// The argument is the number of static texts alive while the glyphs render.
void RenderGb2312At16Dots(benchmark::State& a_State)
{
    const QString hanzi = Gb2312Hanzi();
    if (hanzi.size() != 6763) {
        a_State.SkipWithError("GB2312 conversion is not available");
        return;
    }
    const QString face = QStringLiteral("宋体");
    const auto texts = LiveTexts(int(a_State.range(0)), face);
    qint64 bytes = 0;
    for (auto _ : a_State) {
        for (QChar c : hanzi) {
            CGlyphBitmap glyph;
            glyph.CreateFromFont(face, 16, c);
            bytes += glyph.GetTotalBytes();
        }
    }
    a_State.SetItemsProcessed(a_State.iterations() * hanzi.size());
    a_State.counters["glyph_bytes"] = double(bytes) / double(a_State.iterations());
}
BENCHMARK(RenderGb2312At16Dots)->Arg(0)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

// 1,000 texts of eight characters each, drawn from the GB2312 characters so
// that they share some glyphs, compiled into a fresh image after the caches
// are emptied, as every image build does.
void CompileThousandTexts(benchmark::State& a_State)
{
    const QString hanzi = Gb2312Hanzi();
    if (hanzi.size() != 6763) {
        a_State.SkipWithError("GB2312 conversion is not available");
        return;
    }
    QStringList texts;
    for (int i = 0; i < 1000; ++i) {
        QString text;
        for (int k = 0; k < 8; ++k)
            text.append(hanzi[(i * 7 + k * 13) % 1500]);
        texts.append(text);
    }
    const QString face = QStringLiteral("宋体");
    qsizetype imageSize = 0;
    for (auto _ : a_State) {
        ResetCompileCaches();
        CByteArray image;
        for (const QString& text : texts)
            CompileFontText(image, text, face, 16, kFontKindWindows);
        imageSize = image.GetSize();
    }
    a_State.SetItemsProcessed(a_State.iterations() * texts.size());
    a_State.counters["image_bytes"] = double(imageSize);
}
BENCHMARK(CompileThousandTexts)->Unit(benchmark::kMillisecond);

} // namespace

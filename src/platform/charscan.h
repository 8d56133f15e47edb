#pragma once
// Finding a few given characters in UTF-16 text sixteen at a time: the inner
// loops of the readers that walk whole files (line ends, field and
// sub-field separators). Without SSE2 the same results come one character
// at a time.
#include <QStringView>

#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace charscan {

// Bit k set: p[k] is one of C, for k < n (n <= 16).
template <char16_t... C>
inline uint32_t maskOf(const char16_t* p, qsizetype n)
{
    uint32_t m = 0;
    for (qsizetype k = 0; k < n; ++k)
        if (((p[k] == C) || ...)) m |= uint32_t(1) << k;
    return m;
}

// Bit k set: p[k] is one of C, for the sixteen characters at p.
template <char16_t... C>
inline uint32_t maskOf16(const char16_t* p)
{
#if defined(__SSE2__)
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
    __m128i mlo = _mm_setzero_si128();
    __m128i mhi = _mm_setzero_si128();
    ((mlo = _mm_or_si128(mlo, _mm_cmpeq_epi16(lo, _mm_set1_epi16(short(C))))), ...);
    ((mhi = _mm_or_si128(mhi, _mm_cmpeq_epi16(hi, _mm_set1_epi16(short(C))))), ...);
    // Each 16-bit lane is 0 or -1; packing gives one byte per character.
    return uint32_t(_mm_movemask_epi8(_mm_packs_epi16(mlo, mhi)));
#else
    return maskOf<C...>(p, 16);
#endif
}

// Calls f(i) for every index i of text whose character is one of C, in order.
template <char16_t... C, class F>
inline void forEachOf(QStringView text, F&& f)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype base = 0;
    for (; base + 16 <= n; base += 16)
        for (uint32_t m = maskOf16<C...>(p + base); m; m &= m - 1) f(base + std::countr_zero(m));
    for (uint32_t m = maskOf<C...>(p + base, n - base); m; m &= m - 1) f(base + std::countr_zero(m));
}

// Index of the first character at or after from that is one of C;
// text.size() when there is none.
template <char16_t... C>
inline qsizetype find(QStringView text, qsizetype from)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype base = from;
    for (; base + 16 <= n; base += 16)
        if (const uint32_t m = maskOf16<C...>(p + base)) return base + std::countr_zero(m);
    if (const uint32_t m = maskOf<C...>(p + base, n - base)) return base + std::countr_zero(m);
    return n;
}

} // namespace charscan

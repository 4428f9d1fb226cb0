// SPDX-License-Identifier: GPL-3.0-or-later
// Clickable places: crossings of drawn lines, and points.
#include "geometry/crossing.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace {
// Blocks of the size of a crossing, reused from one rebuild of the places to the next: the general allocator
// spends more time on a large rebuild than the geometry does. Whenever every block is back (the scene
// releases all places before it rebuilds them), blocks are handed out again in address order, so a rebuild
// writes its places one after another instead of chasing a free list through memory. The pool keeps its
// chunks for the whole run, as the list of places keeps its capacity; it has no destructor, so a place
// released during the program's exit still finds it.
class PlacePool {
  public:
    static constexpr std::size_t kBlock = sizeof(Crossing);

    void* take() {
        ++m_live;
        if (m_freeList) {
            FreeBlock* block = m_freeList;
            m_freeList = block->next;
            return block;
        }
        if (m_next == m_end)
            nextChunk();
        std::byte* block = m_next;
        m_next += kBlock;
        return block;
    }
    void give(void* block) {
        auto* b = static_cast<FreeBlock*>(block);
        b->next = m_freeList;
        m_freeList = b;
        if (--m_live == 0)
            rewind();
    }

  private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* next;
        std::size_t blocks;
        std::byte* begin() { return reinterpret_cast<std::byte*>(this) + kHeader; }
    };
    static constexpr std::size_t kHeader = (sizeof(Chunk) + alignof(std::max_align_t) - 1) /
                                           alignof(std::max_align_t) * alignof(std::max_align_t);
    static_assert(kBlock >= sizeof(FreeBlock) && kBlock % alignof(Crossing) == 0);
    static constexpr std::size_t kFirstChunkBlocks = 256;
    static constexpr std::size_t kMaxChunkBlocks = std::size_t(1) << 16;

    void nextChunk() {
        Chunk* next = m_current ? m_current->next : m_first;
        if (!next) {
            const std::size_t blocks =
                m_current ? std::min(2 * m_current->blocks, kMaxChunkBlocks) : kFirstChunkBlocks;
            next = static_cast<Chunk*>(::operator new(kHeader + blocks * kBlock)); // owned by the pool
            next->next = nullptr;
            next->blocks = blocks;
            (m_current ? m_current->next : m_first) = next;
        }
        m_current = next;
        m_next = next->begin();
        m_end = m_next + next->blocks * kBlock;
    }
    void rewind() {
        m_freeList = nullptr;
        m_current = nullptr;
        m_next = m_end = nullptr;
    }

    FreeBlock* m_freeList = nullptr;
    Chunk* m_first = nullptr;
    Chunk* m_current = nullptr; // the chunk being handed out, block by block from m_next
    std::byte* m_next = nullptr;
    std::byte* m_end = nullptr;
    std::size_t m_live = 0;
};

constinit PlacePool s_pool;

// Under AddressSanitizer every place has its own allocation, so that a use after release is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsePool = false;
#else
constexpr bool kUsePool = true;
#endif
} // namespace

void* Crossing::operator new(std::size_t size) {
    // A derived place (a point's) is larger and takes the general allocator.
    if (!kUsePool || size != PlacePool::kBlock)
        return ::operator new(size);
    return s_pool.take();
}

void Crossing::operator delete(void* block, std::size_t size) {
    if (!kUsePool || size != PlacePool::kBlock) {
        ::operator delete(block);
        return;
    }
    s_pool.give(block);
}

Crossing::Crossing(const Line* line1, const Line* line2, const Projection& projection)
    : m_line1(line1), m_line2(line2) {
    m_inImage = crossPieces(LinePiece(*m_line1, projection), LinePiece(*m_line2, projection), m_screen);
}

std::optional<Vector3> Crossing::spacePoint() const {
    const Line::Meeting meeting = m_line1->intersect(*m_line2);
    if (!meeting.crosses)
        return std::nullopt;
    return meeting.point;
}

PointCrossing::PointCrossing(Vector3 position, const Projection& projection) : m_position(position) {
    m_screen = projection.toScreen(position);
    m_inImage = true;
}

std::optional<Vector3> PointCrossing::spacePoint() const {
    return m_position;
}

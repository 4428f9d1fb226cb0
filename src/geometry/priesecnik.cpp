// Crossings of drawn pieces in the picture, and whether they are points in space.
#include "geometry/priesecnik.h"

#include "geometry/bod.h"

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
class TPlacePool {
  public:
    static constexpr std::size_t kBlock = sizeof(TPriesecnik);

    void* Take() {
        ++Live;
        if (FreeList) {
            FreeBlock* block = FreeList;
            FreeList = block->Next;
            return block;
        }
        if (Next == End)
            NextChunk();
        std::byte* block = Next;
        Next += kBlock;
        return block;
    }
    void Give(void* block) {
        auto* b = static_cast<FreeBlock*>(block);
        b->Next = FreeList;
        FreeList = b;
        if (--Live == 0)
            Rewind();
    }

  private:
    struct FreeBlock {
        FreeBlock* Next;
    };
    struct Chunk {
        Chunk* Next;
        std::size_t Blocks;
        std::byte* Begin() { return reinterpret_cast<std::byte*>(this) + kHeader; }
    };
    static constexpr std::size_t kHeader = (sizeof(Chunk) + alignof(std::max_align_t) - 1) /
                                           alignof(std::max_align_t) * alignof(std::max_align_t);
    static_assert(kBlock >= sizeof(FreeBlock) && kBlock % alignof(TPriesecnik) == 0);
    static constexpr std::size_t kFirstChunkBlocks = 256;
    static constexpr std::size_t kMaxChunkBlocks = std::size_t(1) << 16;

    void NextChunk() {
        Chunk* next = Current ? Current->Next : First;
        if (!next) {
            const std::size_t blocks =
                Current ? std::min(2 * Current->Blocks, kMaxChunkBlocks) : kFirstChunkBlocks;
            next = static_cast<Chunk*>(::operator new(kHeader + blocks * kBlock)); // owned by the pool
            next->Next = nullptr;
            next->Blocks = blocks;
            (Current ? Current->Next : First) = next;
        }
        Current = next;
        Next = next->Begin();
        End = Next + next->Blocks * kBlock;
    }
    void Rewind() {
        FreeList = nullptr;
        Current = nullptr;
        Next = End = nullptr;
    }

    FreeBlock* FreeList = nullptr;
    Chunk* First = nullptr;
    Chunk* Current = nullptr; // the chunk being handed out, block by block from Next
    std::byte* Next = nullptr;
    std::byte* End = nullptr;
    std::size_t Live = 0;
};

constinit TPlacePool Pool;

// Under AddressSanitizer every place has its own allocation, so that a use after release is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUsePool = false;
#else
constexpr bool kUsePool = true;
#endif
} // namespace

void* TPriesecnik::operator new(std::size_t size) {
    // A derived place (a point's) is larger and takes the general allocator.
    if (!kUsePool || size != TPlacePool::kBlock)
        return ::operator new(size);
    return Pool.Take();
}

void TPriesecnik::operator delete(void* block, std::size_t size) {
    if (!kUsePool || size != TPlacePool::kBlock) {
        ::operator delete(block);
        return;
    }
    Pool.Give(block);
}

TPriesecnik::TPriesecnik(TPriamka* line1, TPriamka* line2) : Line1(line1), Line2(line2) {
    Line1->Project();
    Line2->Project();
    InImage = CrossPieces(TPiece(*Line1), TPiece(*Line2), Screen);
}

T3DVektor TPriesecnik::GetPoint3D() {
    const T3DVektor p = Line1->Intersect(*Line2);
    InSpace = Line1->Crosses;
    return p;
}

TAkozePriesecnik::TAkozePriesecnik(TBod& point) {
    InImage = true;
    point.Project();
    Screen = point.Screen;
    Pos = point.Pos;
    InSpace = true;
}

T3DVektor TAkozePriesecnik::GetPoint3D() {
    InSpace = true;
    return Pos;
}

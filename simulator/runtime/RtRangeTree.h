#pragma once

#include <cstdint>

// Key of a register range: an area word, then a start and a length within it.
// Within one area A is greater than B when B starts below A, less when A ends
// below B's end, and otherwise equal: B's range lies inside A's.
struct RangeKey {
    uint32_t area = 0;
    uint32_t start = 0;
    uint32_t length = 0;
};

// -1, 0 or 1 for a_A less than, "containing" or greater than a_B.
int CompareRangeKeys(const RangeKey& a_A, const RangeKey& a_B);

class CRtRangeNode {
public:
    virtual ~CRtRangeNode() = default;
    virtual RangeKey NodeKey() const = 0;

private:
    friend class CRtRangeTree;
    CRtRangeNode* m_Left = nullptr;
    CRtRangeNode* m_Right = nullptr;
};

// Unbalanced binary search tree of range nodes; it links, never owns. A null
// child stands for every missing one.
class CRtRangeTree {
public:
    CRtRangeNode* FindContaining(const RangeKey& a_Key) const;
    // Nothing when a node containing the key is already in the tree.
    void Insert(CRtRangeNode* a_Node);
    void Clear() { m_Root = nullptr; m_Count = 0; }
    uint32_t Count() const { return m_Count; }

private:
    CRtRangeNode* m_Root = nullptr;
    uint32_t m_Count = 0;
};

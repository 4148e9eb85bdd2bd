// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the fillings that satisfy a board's circles, by search with propagation.
#include "model/rules.h"

#include "model/circles.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace diagora {
namespace detail {
namespace {

// Every circle is a set of constraints between two cells or on one: "e" and "o"
// allow each corner only numbers of one parity, and an arithmetic circle is two
// independent conditions, one on each diagonal.  Rows and columns ask that the
// cells of a line differ.  The search below keeps each cell's candidates under
// exactly these constraints, so it counts what CheckSolution accepts.
struct TNet {
    int N = 4;
    std::array<TNumberSet, 36> Domain{}; // the parities of the circles round the cell
    std::array<std::uint8_t, 36> Partners{};
    // The cell's diagonal partners, and for each the numbers that partner may hold
    // while the cell holds v: (*Allowed[cell][k])[v - 1].
    std::array<std::array<std::uint8_t, Corners>, 36> Partner{};
    std::array<std::array<const std::array<TNumberSet, 6>*, Corners>, 36> Allowed{};
};

TNet BuildNet(const TCircles& circles, TCircleSet active) {
    TNet net;
    net.N = circles.N;
    net.Domain.fill(AllNumbers(circles.N));
    for (int i = 0; i < circles.Count; ++i) {
        if (!(active >> i & 1u))
            continue;
        const TCircle& circle = circles.List[i];
        for (int k = 0; k < Corners; ++k) {
            const int cell = circle.Cells[k];
            net.Domain[cell] &= circle.Corner;
            if (circle.Arithmetic) {
                const int slot = net.Partners[cell]++;
                net.Partner[cell][slot] = circle.Cells[Opposite(k)];
                net.Allowed[cell][slot] = &circle.Partner[k];
            }
        }
    }
    return net;
}

// Depth-first search over the open cells, the one with fewest candidates first.
// Giving a cell its number takes that number from the candidates of its row and
// column; whenever a cell loses candidates, each diagonal partner keeps only the
// numbers that one of the cell's remaining candidates completes to the circle's
// number, not only once the cell is filled (without that, a few circles that allow
// no filling with the numbers given could send the search through a million branches
// elsewhere on the board).  A cell left with one candidate gets it at once, and a
// cell left with none ends the branch.  So every filling that the search reaches
// satisfies every constraint, and every filling that satisfies them all is reached
// once: each branch fixes one more cell to one of its remaining numbers, and a
// candidate is only ever removed when no filling through the branch can have it.
class TSearch {
public:
    TSearch(const TNet& net, std::int32_t limit, TNumbers* first, TNumbers* last,
            std::int64_t nodeLimit)
        : net_(net), limit_(limit), first_(first), last_(last), nodeLimit_(nodeLimit) {}

    struct TNode {
        std::array<TNumberSet, 36> Cand{};
        std::uint64_t Open = 0; // cells without their number yet
    };

    // Gives cell, whose candidates are one number, that number, and propagates: every
    // cell this leaves with one candidate gets its number in turn, and every cell
    // that lost candidates narrows its diagonal partners.  False on a cell left with
    // none.
    bool Assign(TNode& node, int cell) const {
        std::array<std::uint8_t, 64> queue{}; // cells to give their number, each once
        int head = 0, tail = 0;
        queue[tail++] = static_cast<std::uint8_t>(cell);
        std::uint64_t narrowed = 0; // cells whose partners are to be narrowed
        const auto shrink = [&](int p, TNumberSet keep) {
            const TNumberSet now = node.Cand[p] & keep;
            if (now == node.Cand[p])
                return true;
            node.Cand[p] = now;
            if (Single(now) && (node.Open >> p & 1u))
                queue[tail++] = static_cast<std::uint8_t>(p);
            else if (net_.Partners[p] != 0)
                narrowed |= std::uint64_t{1} << p;
            return now != 0;
        };
        for (;;) {
            while (head < tail) {
                const int x = queue[head++];
                if (!(node.Open >> x & 1u))
                    continue;
                node.Open &= ~(std::uint64_t{1} << x);
                const TNumberSet bit = node.Cand[x];
                const int r = x / CellStride, c = x % CellStride;
                for (int i = 0; i < net_.N; ++i) {
                    if (i != c && !shrink(CellIndex(r, i), static_cast<TNumberSet>(~bit)))
                        return false;
                    if (i != r && !shrink(CellIndex(i, c), static_cast<TNumberSet>(~bit)))
                        return false;
                }
                const int v = OnlyNumber(bit);
                for (int k = 0; k < net_.Partners[x]; ++k)
                    if (!shrink(net_.Partner[x][k], (*net_.Allowed[x][k])[v - 1]))
                        return false;
            }
            if (narrowed == 0)
                return true;
            const int x = std::countr_zero(narrowed);
            narrowed &= narrowed - 1;
            for (int k = 0; k < net_.Partners[x]; ++k)
                if (!shrink(net_.Partner[x][k], Supported(node.Cand[x], *net_.Allowed[x][k])))
                    return false;
        }
    }

    // The numbers a partner may hold while the cell holds one of cand.
    static TNumberSet Supported(TNumberSet cand, const std::array<TNumberSet, 6>& allowed) {
        TNumberSet keep = 0;
        for (TNumberSet m = cand; m; m &= static_cast<TNumberSet>(m - 1))
            keep |= allowed[std::countr_zero(static_cast<unsigned>(m))];
        return keep;
    }

    void Run(const TNode& node) {
        if (++nodes_ > nodeLimit_) {
            cut_ = true;
            return;
        }
        if (node.Open == 0) {
            if (count_++ == 0 && first_)
                Write(node, *first_);
            if (last_)
                Write(node, *last_);
            return;
        }
        int best = -1, fewest = 7;
        for (std::uint64_t open = node.Open; open; open &= open - 1) {
            const int cell = std::countr_zero(open);
            const int count = CountOf(node.Cand[cell]);
            if (count < fewest) {
                best = cell;
                fewest = count;
                if (count == 2)
                    break;
            }
        }
        for (TNumberSet options = node.Cand[best]; options && count_ < limit_ && !cut_;
             options &= static_cast<TNumberSet>(options - 1)) {
            TNode child = node;
            child.Cand[best] = static_cast<TNumberSet>(options & -options);
            if (Assign(child, best))
                Run(child);
        }
    }

    void Write(const TNode& node, TNumbers& filling) const {
        for (int r = 0; r < net_.N; ++r)
            for (int c = 0; c < net_.N; ++c)
                filling[r][c] = OnlyNumber(node.Cand[CellIndex(r, c)]);
    }

    std::int32_t Count() const { return count_; }
    std::int64_t Nodes() const { return nodes_; }
    bool Cut() const { return cut_; }

private:
    const TNet& net_;
    std::int32_t limit_;
    TNumbers* first_;
    TNumbers* last_;
    std::int64_t nodeLimit_;
    std::int32_t count_ = 0;
    std::int64_t nodes_ = 0;
    bool cut_ = false; // stopped at the node limit before the count was known
};

} // namespace

std::int32_t CountFillings(const TCircles& circles, TCircleSet active, const TNumbers& given,
                           std::int32_t limit, TNumbers* first, std::int64_t* nodes, TNumbers* last,
                           const TCandidates* allowed) {
    if (circles.Impossible || limit <= 0)
        return 0;
    const TNet net = BuildNet(circles, active);
    const int n = net.N;
    TSearch search(net, limit, first, last, nodes ? std::max<std::int64_t>(*nodes, 1) : INT64_MAX);
    TSearch::TNode root;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            const int cell = CellIndex(r, c);
            const std::int32_t v = given[r][c];
            root.Open |= std::uint64_t{1} << cell;
            root.Cand[cell] = net.Domain[cell];
            if (allowed)
                root.Cand[cell] &= (*allowed)[r][c];
            if (v == 0)
                continue;
            if (v < 0 || v > n || !(root.Cand[cell] & NumberBit(v)))
                return 0;
            root.Cand[cell] = NumberBit(v);
        }
    }
    // Each candidate needs a number of every diagonal partner to complete its
    // diagonal; one pass to a fixed point before the search.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::uint64_t open = root.Open; open; open &= open - 1) {
            const int cell = std::countr_zero(open);
            for (int k = 0; k < net.Partners[cell]; ++k) {
                TNumberSet keep = 0;
                for (TNumberSet m = root.Cand[cell]; m; m &= static_cast<TNumberSet>(m - 1)) {
                    const int v = OnlyNumber(static_cast<TNumberSet>(m & -m));
                    if ((*net.Allowed[cell][k])[v - 1] & root.Cand[net.Partner[cell][k]])
                        keep |= NumberBit(v);
                }
                if (keep == root.Cand[cell])
                    continue;
                if (keep == 0)
                    return 0;
                root.Cand[cell] = keep;
                changed = true;
            }
        }
    }
    for (std::uint64_t open = root.Open; open; open &= open - 1) {
        const int cell = std::countr_zero(open);
        if ((root.Open >> cell & 1u) && Single(root.Cand[cell]) && !search.Assign(root, cell))
            return 0;
    }
    search.Run(root);
    if (nodes)
        *nodes -= std::min(search.Nodes(), *nodes);
    return search.Cut() ? -1 : search.Count();
}

} // namespace detail

std::int32_t CountSolutions(const TGameState& state, std::int32_t limit) {
    return CountSolutions(state, TNumbers{}, limit);
}

std::int32_t CountSolutions(const TGameState& state, const TNumbers& given, std::int32_t limit) {
    const detail::TCircles circles = detail::CompileCircles(state);
    return detail::CountFillings(circles, detail::AllCircles(circles), given, limit, nullptr);
}

std::int32_t CountSolutions(const TGameState& state, const TNumbers& given,
                            const TCandidates& allowed, std::int32_t limit) {
    const detail::TCircles circles = detail::CompileCircles(state);
    return detail::CountFillings(circles, detail::AllCircles(circles), given, limit, nullptr,
                                 nullptr, nullptr, &allowed);
}

bool FindCompletion(const TGameState& state, const TNumbers& given, TNumbers& completion) {
    const detail::TCircles circles = detail::CompileCircles(state);
    return detail::CountFillings(circles, detail::AllCircles(circles), given, 1, &completion) == 1;
}

} // namespace diagora

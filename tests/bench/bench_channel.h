// The channel fixtures of the model tests (transport, water quality,
// sediment) driven by a benchmark's main(): set up and torn down by hand,
// the channel's size chosen before it is written.
#pragma once

namespace bench {

template <class Fixture>
class CanalBench : public Fixture {
public:
    void TestBody() override {}
    using Fixture::open;
    using Fixture::SetUp;
    using Fixture::TearDown;
    // Elements along x and y (before the channel is written).
    void dimensiona(int x, int y)
    {
        this->nx = x;
        this->ny = y;
    }
    int nos() const { return this->numNos(); }
    int noCanal(int i, int j) const { return this->no(i, j); }
};

} // namespace bench

#pragma once

#include "platform/controls/Dialog.h"

#include <cstdint>
#include <memory>

namespace engine {
class TableEngine;
}
namespace lottery {
struct OpenLottery;
}

namespace statistics {

class NumberGroupList;

// "Pairs and Triples" (162): the pairs of numbers by how often they were drawn together in a
// range of drawings, most first, with the drawings since; the check box lists the triples.
// The groups never drawn together come last.
class CNumberPairsDlg : public platform::Dialog {
public:
    CNumberPairsDlg(engine::TableEngine& engine, const lottery::OpenLottery& openLottery,
                    std::int32_t first, std::int32_t last);
    ~CNumberPairsDlg() override;

    bool m_triples = false;

protected:
    void onInitDialog() override;
    void onCommand(int id) override;
    void doDataExchange(platform::DataExchange& exchange) override;

private:
    void fill();

    engine::TableEngine& m_engine;
    const lottery::OpenLottery& m_openLottery;
    std::int32_t m_first;
    std::int32_t m_last;
    std::shared_ptr<NumberGroupList> m_groups;
};

} // namespace statistics

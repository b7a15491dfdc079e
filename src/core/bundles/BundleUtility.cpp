/*
 * Serves bundle loads one at a time: a request joins a first-in, first-out queue, is handed to
 * BundleManager in its turn, and its outcome, good or bad, starts the next one.
 */
#include "core/bundles/BundleUtility.hpp"

#include "core/bundles/BundleManager.hpp"
#include "engine/Engine.hpp"
#include "engine/base/Log.hpp"

#include <deque>

namespace solvarin::BundleUtility {
namespace {

class LoadQueue final : public Object {
public:
    struct Request {
        std::string url;
        Callback<> done;
        Callback<> failed;
    };

    void Add(Request request) {
        _requests.push_back(std::move(request));
        if (!_isLoad) {
            CheckLoad();
        }
    }

private:
    void CheckLoad() {
        _isLoad = !_requests.empty();
        if (_isLoad) {
            // The request leaves the queue before the load starts, because a bundle that is
            // already mounted answers inside the call and re-enters CheckLoad, which must then
            // find the next request at the front.
            const Request request = std::move(_requests.front());
            _requests.pop_front();
            BundleManager::Instance()->CheckAssetLoad(request.url, ThenGoOn(request.done), ThenGoOn(request.failed));
        }
    }

    /// Neither a failure nor an action that throws may leave the queue busy.
    Callback<> ThenGoOn(const Callback<>& action) {
        return {this, [this, action] {
                    Guarded("the action of a bundle load", action);
                    CheckLoad();
                }};
    }

    std::deque<Request> _requests;
    bool _isLoad = false;
};

} // namespace

void LoadGameObjInBundle(std::string_view url, Callback<> actionDone, Callback<> actionFail) {
    Service<LoadQueue>().Add({std::string(url), std::move(actionDone), std::move(actionFail)});
}

} // namespace solvarin::BundleUtility

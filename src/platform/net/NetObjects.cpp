/*
 * Turns the server's object messages into live objects and sends the player's commands back. A
 * spawn message is parsed whole, built from the manager's template and entered in a registry;
 * later messages find their object there by net id and their behaviour by its index. Each
 * behaviour reads from its own slice of the message, so one bad part does not disturb the next. A
 * behaviour's spawned flag is set once its initial state has been read and cleared when the object
 * leaves the registry, and commands go out only in between.
 */
#include "platform/net/NetObjects.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "platform/core/Log.h"
#include "platform/net/Net.h"
#include "platform/net/NetTransform.h"

namespace korvo {
namespace {

constexpr uint64_t kMostComponents = 16, kMostLists = 16;

// Views into the spawn message, not copies: they are valid only while its bytes live, which is why
// Spawn uses them up before it returns.
struct ComponentBytes {
  std::span<const uint8_t> state;
  std::vector<std::span<const uint8_t>> lists;
};

std::span<const uint8_t> Counted(NetReader& in) {
  uint64_t length = in.VarUint();
  // Compared as 64 bits before the cast to size_t, so an oversized length fails the reader instead
  // of being cut down to a plausible one.
  if (length > in.Remaining()) {
    in.Fail();
    return {};
  }
  return in.Raw(static_cast<size_t>(length));
}

/// Runs one behaviour's reader over its own bytes; a malformed part is reported and skipped.
void Feed(NetworkBehaviour& behaviour, std::span<const uint8_t> bytes, const char* what,
          const std::function<void(NetReader&)>& read) {
  // A separate reader confines the behaviour to its slice: reading too little or too much cannot
  // shift what the caller reads next.
  NetReader in(bytes);
  try {
    read(in);
  } catch (const std::exception& error) {
    in.Fail();
    Log::Warning("The server's {} for {} could not be read: {}", what, behaviour.Owner().name, error.what());
    return;
  }
  if (in.Failed()) Log::Warning("Dropped a malformed {} for {}", what, behaviour.Owner().name);
}

}  // namespace

// The field order here has to match Read: time, flags, root pose, child count, then the children,
// each pose as position x, y, z and rotation x, y, z, w.
void PoseBody::Write(NetWriter& out) const {
  out.Float(senderTime);
  out.Byte(flags);
  auto pose = [&](Vec3 p, Quat q) {
    out.Float(p.x);
    out.Float(p.y);
    out.Float(p.z);
    out.Float(q.x);
    out.Float(q.y);
    out.Float(q.z);
    out.Float(q.w);
  };
  pose(position, rotation);
  out.Byte(static_cast<uint8_t>(children.size()));
  for (const Local& child : children) pose(child.position, child.rotation);
}

std::optional<PoseBody> PoseBody::Read(NetReader& in) {
  PoseBody body;
  body.senderTime = in.Float();
  body.flags = in.Byte();
  auto pose = [&](Vec3& p, Quat& q) {
    p.x = in.Float();
    p.y = in.Float();
    p.z = in.Float();
    q.x = in.Float();
    q.y = in.Float();
    q.z = in.Float();
    q.w = in.Float();
  };
  pose(body.position, body.rotation);
  uint8_t count = in.Byte();
  // Failing before the loop means that no child is stored for an excessive count.
  if (count > NetProtocol::kLargestPoseChildren) in.Fail();
  for (int i = 0; i < count && !in.Failed(); ++i) {
    Local& child = body.children.emplace_back();
    pose(child.position, child.rotation);
  }
  auto finite = [](Vec3 p, Quat q) {
    // A NaN or an infinity in one term makes the whole sum non-finite, so one test covers all the
    // components. The length test keeps normalize away from a zero divisor: (0, 0, 0, 0) is
    // refused, while a rotation of length 0.9 passes and is scaled to 1 below.
    return std::isfinite(p.x + p.y + p.z) && std::isfinite(q.x + q.y + q.z + q.w) && glm::length(q) > 0.5f;
  };
  if (!finite(body.position, body.rotation) || !std::isfinite(body.senderTime)) in.Fail();
  for (const Local& child : body.children)
    if (!finite(child.position, child.rotation)) in.Fail();
  if (in.Failed()) return std::nullopt;
  body.rotation = glm::normalize(body.rotation);
  for (Local& child : body.children) child.rotation = glm::normalize(child.rotation);
  return body;
}

std::vector<NetworkObject*>& NetObjects::Registry() {
  static std::vector<NetworkObject*> all;
  return all;
}

int NetObjects::IndexOf(const NetworkBehaviour& behaviour) {
  NetworkObject* identity = behaviour.Identity();
  if (!identity) return -1;
  auto found = std::find(identity->behaviours.begin(), identity->behaviours.end(), &behaviour);
  return found == identity->behaviours.end() ? -1 : static_cast<int>(found - identity->behaviours.begin());
}

// May run twice for one object, from Remove and again from OnDestroy; the second time finds
// nothing to erase and clears flags that are already clear.
void NetObjects::Forget(NetworkObject& object) {
  std::erase(Registry(), &object);
  for (NetworkBehaviour* behaviour : object.behaviours) behaviour->spawned = false;
}

void NetObjects::Remove(NetworkObject& object) {
  // Runs before Forget, so during OnStopClient the object can still be found and its flags are
  // still set. Forget then takes it out of the registry ahead of its destruction, and later
  // messages no longer reach it.
  for (NetworkBehaviour* behaviour : object.behaviours)
    if (behaviour->spawned) Guarded([&] { behaviour->OnStopClient(); });
  Forget(object);
  object.Owner().Destroy();
}

void NetObjects::DestroyAll() {
  // A copy, because Remove erases from the registry while this loop runs.
  std::vector<NetworkObject*> all = Registry();
  for (NetworkObject* object : all) Remove(*object);
}

// Nothing is built until the whole message has been read, so a malformed one leaves no half-made
// object behind.
void NetObjects::Spawn(NetReader& in) {
  uint32_t netId = static_cast<uint32_t>(in.VarUint());
  int32_t kind = in.Int();
  bool owned = in.Bool();
  uint64_t count = in.VarUint();
  if (count > kMostComponents) in.Fail();
  std::vector<ComponentBytes> components;
  for (uint64_t i = 0; i < count && !in.Failed(); ++i) {
    ComponentBytes& component = components.emplace_back();
    component.state = Counted(in);
    uint64_t lists = in.VarUint();
    if (lists > kMostLists) in.Fail();
    for (uint64_t j = 0; j < lists && !in.Failed(); ++j) component.lists.push_back(Counted(in));
  }
  std::optional<PoseBody> pose;
  std::span<const uint8_t> poseBytes;
  if (!in.Failed() && in.Remaining() > 0) {
    // The bytes are kept because they are read twice: here for the place to build the object at,
    // and later by its NetTransform.
    poseBytes = in.Raw(in.Remaining());
    NetReader poseIn(poseBytes);
    pose = PoseBody::Read(poseIn);
    if (!pose) in.Fail();
  }
  if (in.Failed()) return;
  if (NetworkObject::Find(netId)) {
    Log::Warning("The server spawned object {} twice", netId);
    return;
  }
  NetworkManager* manager = NetworkManager::Singleton();
  // The empty iterator only gives both branches one type; without a manager the next test stops
  // before comparing it.
  auto recipe = manager ? manager->spawnPrefabs.find(kind) : decltype(manager->spawnPrefabs.end()){};
  if (!manager || recipe == manager->spawnPrefabs.end() || !recipe->second) {
    Log::Warning("No template for the networked objects of kind {}", kind);
    return;
  }

  Object& root =
      pose ? Instantiate(recipe->second, pose->position, pose->rotation) : Instantiate(recipe->second);
  NetworkObject& identity = root.Add<NetworkObject>();
  identity.netId = netId;
  identity.kind = kind;
  identity.owned = owned;
  // The order of the components fixes each behaviour's index, which incoming messages and
  // SendCommand both use, so reordering them on a template changes whom a message reaches.
  for (Component* component : root.Components())
    if (auto* behaviour = dynamic_cast<NetworkBehaviour*>(component))
      identity.behaviours.push_back(behaviour);
  Registry().push_back(&identity);

  // Stops at the shorter list: with three behaviours and two received components, the third keeps
  // the state its template gave it.
  for (size_t i = 0; i < identity.behaviours.size() && i < components.size(); ++i) {
    NetworkBehaviour& behaviour = *identity.behaviours[i];
    Feed(behaviour, components[i].state, "state", [&](NetReader& r) { behaviour.ReadState(r, true); });
    for (size_t j = 0; j < components[i].lists.size(); ++j)
      Feed(behaviour, components[i].lists[j], "list",
           [&](NetReader& r) { behaviour.ReadList(static_cast<int>(j), r); });
  }
  // Set for all behaviours before the first callback, so that OnStartClient can already send
  // commands; SendCommand refuses while the flag is false.
  for (NetworkBehaviour* behaviour : identity.behaviours) behaviour->spawned = true;
  if (pose)
    if (auto* transform = root.Get<NetTransform>()) {
      NetReader poseIn(poseBytes);
      transform->Receive(poseIn);
    }
  for (NetworkBehaviour* behaviour : identity.behaviours) {
    Guarded([&] { behaviour->OnStartClient(); });
    // OnStartClient may have removed the object, which clears the flag; authority is then not
    // announced.
    if (owned && behaviour->spawned) Guarded([&] { behaviour->OnStartAuthority(); });
  }
}

void NetObjects::Handle(uint16_t id, NetReader& in) {
  if (id == NetProtocol::kSpawn) {
    Spawn(in);
    return;
  }
  // Every message except a spawn begins with the net id. An unknown id gives null, and the message
  // is then dropped without a log entry.
  NetworkObject* object = NetworkObject::Find(static_cast<uint32_t>(in.VarUint()));
  if (id == NetProtocol::kDestroy) {
    if (object && !in.Failed()) Remove(*object);
    return;
  }
  if (id == NetProtocol::kPose) {
    NetTransform* transform = object ? object->Get<NetTransform>() : nullptr;
    // An object that this player owns ignores incoming poses.
    if (transform && !object->IsOwned()) transform->Receive(in);
    return;
  }
  uint8_t index = in.Byte();
  // Checked before indexing: with three behaviours, only 0 to 2 pass.
  if (in.Failed() || !object || index >= object->behaviours.size()) return;
  NetworkBehaviour& behaviour = *object->behaviours[index];
  if (id == NetProtocol::kState) {
    // False marks an update to a living object; Spawn passes true for the initial state.
    Feed(behaviour, in.Raw(in.Remaining()), "state", [&](NetReader& r) { behaviour.ReadState(r, false); });
  } else if (id == NetProtocol::kList) {
    uint8_t list = in.Byte();
    Feed(behaviour, in.Raw(in.Remaining()), "list", [&](NetReader& r) { behaviour.ReadList(list, r); });
  } else if (id == NetProtocol::kRpc) {
    uint16_t call = in.U16();
    if (in.Failed()) return;
    Feed(behaviour, in.Raw(in.Remaining()), "call", [&](NetReader& r) { behaviour.OnRpc(call, r); });
  } else if (id == NetProtocol::kCommand) {
    // Commands run on the server only; one sent here is dropped.
    uint16_t call = in.U16();
    if (in.Failed()) return;
    in.Raw(in.Remaining());
    const char* name = behaviour.CommandName(call);
    Log::Error("Command {} called on client.", name ? std::string(name) : std::to_string(call));
  }
}

uint32_t NetworkBehaviour::NetId() const {
  NetworkObject* identity = Identity();
  return identity ? identity->NetId() : 0;
}

bool NetworkBehaviour::IsOwned() const {
  NetworkObject* identity = Identity();
  return identity && identity->IsOwned();
}

void NetworkBehaviour::SendCommand(uint16_t callId, const char* name, const NetWriter& arguments,
                                   int channel) {
  // Once the connection has ended, its objects go at the end of the frame, and senders that run before
  // then have nobody to tell.
  if (!NetClient::IsConnected()) return;
  // The object must be spawned, owned and list this behaviour; IndexOf gives -1 when there is no
  // identity or the behaviour is not on it.
  int index = NetObjects::IndexOf(*this);
  if (!spawned || !IsOwned() || index < 0) {
    Log::Warning("Command {} not sent: the object is not this player's", name);
    return;
  }
  NetWriter body;
  // The same order in which Handle reads a call: net id, behaviour index, call id, then the
  // arguments up to the end of the message.
  body.VarUint(NetId());
  body.Byte(static_cast<uint8_t>(index));
  body.U16(callId);
  body.Raw(arguments.Bytes());
  NetClient::Send(NetProtocol::kCommand, body, channel);
}

NetworkObject* NetworkObject::Find(uint32_t netId) {
  for (NetworkObject* object : NetObjects::Registry())
    if (object->netId == netId) return object;
  return nullptr;
}

// This is the live registry, not a snapshot: spawning or removing objects while iterating over it
// invalidates the iteration.
const std::vector<NetworkObject*>& NetworkObject::All() { return NetObjects::Registry(); }

// Covers objects destroyed by other means than Remove, whose raw pointers would otherwise stay in
// the registry. OnStopClient is not called on this path.
void NetworkObject::OnDestroy() { NetObjects::Forget(*this); }

}  // namespace korvo

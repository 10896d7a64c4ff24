// Private to physics: Bullet's solver, extended with the soft rows that restraints need.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Body.h"

namespace korvo {

/// One body's restraints for one step.
class RestraintSet : public btTypedConstraint {
 public:
  explicit RestraintSet(btRigidBody& body) : btTypedConstraint(MAX_CONSTRAINT_TYPE, body) {}

  std::vector<Restraint> pending;
  std::vector<float> forces;  ///< N, of the last step

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }
};

class Solver : public btSequentialImpulseConstraintSolver {
 protected:
  void convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& info) override;
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                         const btContactSolverInfo& info) override;
};

}  // namespace korvo

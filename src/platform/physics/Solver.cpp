/*
 * Turns each body's pending restraints into rows of Bullet's solver and reports the force that
 * each row ended up giving. In a solve, getInfo1 states the number of rows, getInfo2 fills them,
 * convertJoints adjusts them for softness and the finish step appends to forces. The forces line
 * up with pending only if that list was empty when the solve began.
 */
#include "platform/physics/Solver.h"

#include "platform/physics/States.h"

namespace korvo {
namespace {

// Bullet keeps a joint row's constraint in the field that contact rows use for their contact
// point. MAX_CONSTRAINT_TYPE marks a RestraintSet, as none of Bullet's own constraints has that
// type.
RestraintSet* SetOf(const btSolverConstraint& row) {
  auto* constraint = static_cast<btTypedConstraint*>(row.m_originalContactPoint);
  return constraint->getConstraintType() == MAX_CONSTRAINT_TYPE ? static_cast<RestraintSet*>(constraint)
                                                                : nullptr;
}

}  // namespace

void RestraintSet::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = static_cast<int>(pending.size());
  info->nub = 0;
}

void RestraintSet::getInfo2(btConstraintInfo2* info) {
  int at = 0;
  for (const Restraint& restraint : pending) {
    btVector3 direction = ToBullet(restraint.direction);
    btVector3 lever = (ToBullet(restraint.point) - m_rbA.getCenterOfMassPosition()).cross(direction);
    for (int axis = 0; axis < 3; ++axis) {
      info->m_J1linearAxis[at + axis] = direction[axis];
      info->m_J1angularAxis[at + axis] = lever[axis];
    }
    info->m_constraintError[at] = restraint.speed;
    // The floor on damping avoids a division by zero. Limits are impulses: at 60 steps a second,
    // 600 N becomes 10 N s.
    info->cfm[at] = info->fps / std::max(restraint.damping, 1e-6f);
    info->m_lowerLimit[at] = restraint.least / info->fps;
    info->m_upperLimit[at] = restraint.most / info->fps;
    at += info->rowskip;
  }
}

void Solver::convertJoints(btTypedConstraint** constraints, int count, const btContactSolverInfo& info) {
  btSequentialImpulseConstraintSolver::convertJoints(constraints, count, info);
  // Bullet leaves a row's softness out of its effective mass, so a very soft row would diverge.
  for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
    btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
    if (!SetOf(row)) continue;
    // With an inverse mass term of 1 and softness 3, share is 0.25 and the effective mass drops
    // from 1 to 0.25. The softness is scaled last because it needs the new mass, giving 0.75.
    btScalar share = 1 / (1 + row.m_cfm * row.m_jacDiagABInv);
    row.m_jacDiagABInv *= share;
    row.m_rhs *= share;
    row.m_cfm *= row.m_jacDiagABInv;
  }
}

btScalar Solver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                               const btContactSolverInfo& info) {
  // Must come before the base call, which empties the row pool.
  for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
    const btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
    if (RestraintSet* set = SetOf(row))
      set->forces.push_back(static_cast<float>(row.m_appliedImpulse / info.m_timeStep));
  }
  return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
}

}  // namespace korvo

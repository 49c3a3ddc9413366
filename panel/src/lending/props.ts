// The share of the main window's properties that is about skills and service connections.
import type { Lending } from "../lib/lending.ts";

export interface LendingProps {
  lending: Lending | null;
  /** The service whose sign-in is under way. */
  connecting: string | null;
  lendingError: string | null;
  /** Without a name, the person picks a folder. */
  onImportSkill(name?: string | null): void;
  onRemoveSkill(name: string): void;
  onConnect(service: string): void;
  onSignOutConnection(id: string): void;
}

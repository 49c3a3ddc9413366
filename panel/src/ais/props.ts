// The share of the main window's properties that sets up and opens AI tools.

/** Gives whether the program took it on. */
type RuntimeAction = (runtime: string) => Promise<boolean>;

export interface AiToolsProps {
  onSignIn: RuntimeAction;
  onSignOutAi: RuntimeAction;
  onInstall: RuntimeAction;
  onStartRuntime: RuntimeAction;
  onAsk: RuntimeAction;
}

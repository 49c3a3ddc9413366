// A quick question to an AI, and the pieces of its answer.

export interface AskTurn {
  role: "you" | "ai";
  text: string;
}

export interface AskEvent {
  id: string;
  type: "text" | "done" | "error";
  text: string | null;
  message: string | null;
}

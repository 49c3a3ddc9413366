// The skills and service connections that the person can lend to apps.

export interface Skill {
  name: string;
  description: string;
  files: number;
  bytes?: number;
}

export interface ServiceTool {
  name: string;
  description: string;
  write: boolean;
}

export interface Connection {
  id: string;
  name: string;
  url?: string;
  account?: string;
  tools: ServiceTool[];
}

export interface ConnectableService {
  id: string;
  name: string;
  about: string;
  category?: string;
  popular: boolean;
  available: boolean;
  url?: string;
  tools?: ServiceTool[];
}

export interface SkillsAnswer {
  skills?: Skill[];
  /** The person's own Claude Code skills, which can be added. */
  claude?: Skill[];
}

export interface ConnectionsAnswer {
  connections?: Connection[];
  catalogue?: ConnectableService[];
}

export type Lending = Required<SkillsAnswer & ConnectionsAnswer>;

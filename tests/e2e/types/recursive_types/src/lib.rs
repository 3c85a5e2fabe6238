/// A tree node that refers to itself directly and through another struct.
#[derive(KestrionAvroDecode)]
pub struct Node {
    pub children: Vec<Node>,
    pub parent: Option<Box<Node>>,
    pub link: Link,
}

#[derive(KestrionAvroDecode)]
pub struct Link {
    pub target: Node,
    pub weight: u8,
}

#[derive(KestrionAvroDecode)]
pub struct S(pub u8);

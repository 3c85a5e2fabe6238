#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    Ask(bool),
    #[kestrion_response]
    #[kestrion_chart(point)]
    Samples(Vec<Sample>),
}

#[derive(KestrionAvroDecode)]
pub struct Sample {
    #[kestrion_chart_channel(x)]
    #[kestrion_chart_scale(min = 0)]
    pub label: String,
    #[kestrion_chart_channel(y)]
    pub value: f64,
}
